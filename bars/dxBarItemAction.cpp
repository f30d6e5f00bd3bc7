// An item bound to an action: the binding, the values the action supplies, and the linked tests
// that keep those values out of the item's layout.
#include "bars/dxBarItem.h"

#include "bars/dxBarItems.h"
#include "classes/Properties.h"

namespace {

using TNotifySignature = void(TObject*);

// Two handlers are the same method when both are bound by name to the same handler, or are
// copies of one function (an item takes the action's OnExecute as its OnClick).
bool SameHandler(const TNotifyEvent& A, const TNotifyEvent& B) {
  // An empty handler on either side never matches, so two empty handlers do not count as the same.
  if (!A || !B) return false;
  const auto* boundA = A.target<TBoundMethod<TNotifySignature>>();
  const auto* boundB = B.target<TBoundMethod<TNotifySignature>>();
  // If only one side is bound by name, the result is false; if both are, only the names are
  // compared.
  if (boundA || boundB) return boundA && boundB && boundA->Name == boundB->Name;
  if (A.target_type() != B.target_type()) return false;
  using TPlain = void (*)(TObject*);
  const auto* plainA = A.target<TPlain>();
  // When the types match but are not plain function pointers, the handlers count as the same; for
  // plain functions, the pointers are compared.
  return !plainA || *plainA == *B.target<TPlain>();
}

}  // namespace

// The action's flag maps onto the two extremes only: false gives ivNever, never any other
// visibility.
TdxBarItemVisible VisibleToBarItemVisible(bool Visible) { return Visible ? ivAlways : ivNever; }

TdxBarItemActionLink::TdxBarItemActionLink(TdxBarItem* Client)
    : TActionLink([Client](TBasicAction* Sender, bool CheckDefaults) {
        // A change is forwarded only while Sender is still the client's current action, so a
        // notice from an action the item has already left is ignored.
        if (Sender == Client->Action()) Client->ActionChange(Sender, CheckDefaults);
      }),
      FClient(Client) {}

// The property tests need a TAction; an action of any other kind makes every test false except
// IsOnExecuteLinked.
TAction* TdxBarItemActionLink::LinkedAction() const { return dynamic_cast<TAction*>(Action()); }

bool TdxBarItemActionLink::IsCaptionLinked() const {
  return LinkedAction() && FClient->Caption() == LinkedAction()->Caption();
}

bool TdxBarItemActionLink::IsCheckedLinked() const {
  // Only a TdxBarButton can have Checked linked, through its Down state; any other item never has
  // it linked.
  auto* button = dynamic_cast<const TdxBarButton*>(FClient);
  return LinkedAction() && button && button->Down() == LinkedAction()->Checked();
}

bool TdxBarItemActionLink::IsEnabledLinked() const {
  return LinkedAction() && FClient->Enabled() == LinkedAction()->Enabled();
}

bool TdxBarItemActionLink::IsHelpContextLinked() const {
  return LinkedAction() && FClient->HelpContext() == LinkedAction()->HelpContext();
}

bool TdxBarItemActionLink::IsHintLinked() const { return LinkedAction() && FClient->Hint() == LinkedAction()->Hint(); }

bool TdxBarItemActionLink::IsImageIndexLinked() const {
  return LinkedAction() && FClient->ImageIndex() == LinkedAction()->ImageIndex();
}

bool TdxBarItemActionLink::IsShortCutLinked() const {
  return LinkedAction() && FClient->ShortCut() == LinkedAction()->ShortCut();
}

bool TdxBarItemActionLink::IsVisibleLinked() const {
  // The action's bool is mapped first, so an item at ivAlways matches a visible action and one at
  // ivNever matches a hidden one.
  return LinkedAction() && FClient->Visible() == VisibleToBarItemVisible(LinkedAction()->Visible());
}

bool TdxBarItemActionLink::IsOnExecuteLinked() const {
  // Any TBasicAction is enough here, because OnExecute is read from the basic action.
  return Action() && SameHandler(FClient->OnClick, Action()->OnExecute());
}

TBasicAction* TdxBarItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

// A null Value destroys the link, dropping the binding. Otherwise one link is made and reused for
// later actions.
void TdxBarItem::SetAction(TBasicAction* Value) {
  if (!Value) {
    FActionLink.reset();
    return;
  }
  if (!FActionLink) FActionLink = std::make_unique<TdxBarItemActionLink>(this);
  // While the action is still loading, CheckDefaults is true, so the item keeps values it already
  // holds. For example, a caption "Open" survives and only an empty caption takes the action's.
  FActionLink->SetAction(Value, (Value->ComponentState() & csLoading) != 0);
  Value->FreeNotification(this);
}

// Which values are still at their defaults is read before any is set: a caption taken from the
// action may change the hint.
void TdxBarItem::ActionChange(TBasicAction* Sender, bool CheckDefaults) {
  auto* action = dynamic_cast<TAction*>(Sender);
  if (!action) return;
  // Each default test matches the field's unset value: an empty string, zero, -1, enabled,
  // ivAlways, or no handler.
  const bool caption = !CheckDefaults || FCaption.empty();
  const bool enabled = !CheckDefaults || FEnabled;
  const bool helpContext = !CheckDefaults || FHelpContext == 0;
  const bool hint = !CheckDefaults || FHint.empty();
  const bool imageIndex = !CheckDefaults || FImageIndex == -1;
  const bool shortCut = !CheckDefaults || FShortCut == 0;
  const bool visible = !CheckDefaults || FVisible == ivAlways;
  const bool onClick = !CheckDefaults || !OnClick;
  if (caption) SetCaption(action->Caption());
  if (enabled) SetEnabled(action->Enabled());
  if (helpContext) SetHelpContext(action->HelpContext());
  if (hint) SetHint(action->Hint());
  if (imageIndex) SetImageIndex(action->ImageIndex());
  if (shortCut) SetShortCut(action->ShortCut());
  if (visible) SetVisible(VisibleToBarItemVisible(action->Visible()));
  if (onClick) OnClick = action->OnExecute();
}

// A value is stored only when there is no link or it differs from the action's, so a value equal
// to the action's is left out.
bool TdxBarItem::IsCaptionStored() const { return !FActionLink || !FActionLink->IsCaptionLinked(); }
bool TdxBarItem::IsEnabledStored() const { return !FActionLink || !FActionLink->IsEnabledLinked(); }
bool TdxBarItem::IsHelpContextStored() const { return !FActionLink || !FActionLink->IsHelpContextLinked(); }
bool TdxBarItem::IsHintStored() const { return !FActionLink || !FActionLink->IsHintLinked(); }
bool TdxBarItem::IsVisibleStored() const { return !FActionLink || !FActionLink->IsVisibleLinked(); }
bool TdxBarItem::IsImageIndexStored() const { return !FActionLink || !FActionLink->IsImageIndexLinked(); }
bool TdxBarItem::IsShortCutStored() const { return !FActionLink || !FActionLink->IsShortCutLinked(); }
