// Actions, action lists and action links; the idle update of the action lists.
#include "controls/ActnList.h"
#include "controls/ControlClasses_p.h"

#include <algorithm>

#include "classes/Properties.h"
#include "controls/Forms.h"
#include "rtl/ScopeExit.h"

namespace {

// Every action list alive, so that the idle pass finds them.
std::vector<TActionList*>& ActionLists() {
  // A function-local static is built on its first call, so a list constructed at any point, even
  // during another static's initialization, registers into an existing vector.
  static std::vector<TActionList*> lists;
  return lists;
}

}  // namespace

TActionLink::~TActionLink() { SetAction(nullptr); }

// Setting the same action again does nothing and sends no change. Otherwise the link leaves the
// old action's client list before it joins the new one, so it sits in at most one FClients.
// OnChange runs only when there is a new action; clearing the action tells the client nothing.
void TActionLink::SetAction(TBasicAction* Value, bool CheckDefaults) {
  if (FAction == Value) return;
  if (FAction) std::erase(FAction->FClients, this);
  FAction = Value;
  if (!FAction) return;
  FAction->FClients.push_back(this);
  if (FOnChange) FOnChange(FAction, CheckDefaults);
}

bool TActionLink::Execute(TComponent* Client) {
  if (!FAction) return false;
  FAction->SetActionComponent(Client);
  // The handler may free the client (a form closing itself): the action outlives the call.
  TBasicAction* action = FAction;
  // ScopeExit clears ActionComponent even when the handler throws.
  const auto reset = ScopeExit([action] { action->SetActionComponent(nullptr); });
  return action->Execute();
}

bool TActionLink::Update() { return FAction && FAction->Update(); }

TBasicAction::~TBasicAction() {
  // The client list is copied because each SetAction(nullptr) erases its link from FClients while
  // the loop runs; afterwards no link points at this action.
  for (TActionLink* link : std::vector<TActionLink*>(FClients)) link->SetAction(nullptr);
}

bool TBasicAction::Execute() {
  if (!FOnExecute) return false;
  FOnExecute(this);
  return true;
}

void TBasicAction::SetOnExecute(TNotifyEvent Value) {
  FOnExecute = std::move(Value);
  Change();
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

void TBasicAction::Change() {
  // The list is copied because a change handler may unbind its own link.
  for (TActionLink* link : std::vector<TActionLink*>(FClients))
    if (link->FOnChange) link->FOnChange(this, false);
}

// Leaving the list removes this action from FActions.
TAction::~TAction() { SetActionList(nullptr); }

bool TAction::Execute() {
  // Update runs first, so an OnUpdate handler can enable or disable the action before Enabled is
  // checked; a disabled action answers false without running OnExecute.
  Update();
  return FEnabled && TBasicAction::Execute();
}

void TAction::SetActionList(TActionList* Value) {
  if (FActionList == Value) return;
  // The action leaves the old list before joining the new one at its end, so the list holds each
  // action once, in the order the actions joined.
  if (FActionList) std::erase(FActionList->FActions, this);
  FActionList = Value;
  if (FActionList) FActionList->FActions.push_back(this);
}

int TAction::Index() const {
  if (!FActionList) return -1;
  const auto& actions = FActionList->FActions;
  return static_cast<int>(std::find(actions.begin(), actions.end(), this) - actions.begin());
}

TComponent* TAction::GetParentComponent() const { return FActionList; }

void TAction::SetParentComponent(TComponent* Value) {
  // A parent that is not an action list is ignored, and the action keeps its list.
  if (auto* list = dynamic_cast<TActionList*>(Value)) SetActionList(list);
}

TActionList::TActionList(TComponent* AOwner) : TComponent(AOwner) { ActionLists().push_back(this); }

TActionList::~TActionList() {
  std::erase(ActionLists(), this);
  // The actions are copied because SetActionList(nullptr) erases each one from FActions.
  for (TAction* action : std::vector<TAction*>(FActions)) action->SetActionList(nullptr);
}

bool TActionList::IsShortCut(WORD Key, TShiftState Shift) {
  const TShortCut wanted = ::ShortCut(Key, Shift);
  if (wanted == scNone) return false;
  // The first action in list order with the wanted short cut wins; the search stops there whatever
  // Execute answers.
  for (TAction* action : FActions)
    if (action->ShortCut() == wanted && action->Visible()) {
      action->Execute();
      return true;
    }
  return false;
}

void TActionList::UpdateActions() {
  // The copy lets an OnUpdate handler add or remove actions of this list.
  for (TAction* action : std::vector<TAction*>(FActions)) action->Update();
}

void TActionList::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
  // Only actions owned by Root are handed to Proc.
  for (TAction* action : FActions)
    if (action->Owner() == Root) Proc(action);
}

void UpdateActionLists() {
  for (TActionList* list : std::vector<TActionList*>(ActionLists())) {
    // A list updated earlier in this pass may have destroyed a later one; a list that has left the
    // registry is skipped.
    if (std::find(ActionLists().begin(), ActionLists().end(), list) == ActionLists().end()) continue;
    auto* form = dynamic_cast<TCustomForm*>(list->Owner());
    if (form && !form->Showing()) continue;
    list->UpdateActions();
  }
}

void RegisterActionClasses() {
  RegisterClass<TBasicAction, TComponent>("TBasicAction", [](TClassBuilder<TBasicAction>& c) {
    c.Event("OnExecute", &TBasicAction::FOnExecute);
    c.Event("OnUpdate", &TBasicAction::OnUpdate);
  });
  RegisterClass<TAction, TBasicAction>("TAction", [](TClassBuilder<TAction>& c) {
    c.Property("Caption", &TAction::Caption, &TAction::SetCaption);
    // These defaults equal the field initializers of TAction.
    c.Property("Checked", &TAction::Checked, &TAction::SetChecked).Default(false);
    c.Property("Enabled", &TAction::Enabled, &TAction::SetEnabled).Default(true);
    c.Property("Visible", &TAction::Visible, &TAction::SetVisible).Default(true);
    c.Property("Hint", &TAction::Hint, &TAction::SetHint);
    c.Property("ShortCut", &TAction::ShortCut, &TAction::SetShortCut).Default(0);
    c.Property("ImageIndex", &TAction::ImageIndex, &TAction::SetImageIndex).Default(-1);
    c.Property("HelpContext", &TAction::HelpContext, &TAction::SetHelpContext).Default(0);
  });
  RegisterClass<TActionList, TComponent>("TActionList");
}

void BindClientAction(std::unique_ptr<TActionLink>& Link, const TComponent* Client, TBasicAction* Value,
                      TActionLink::TChangeProc OnChange) {
  if (!Value) {
    Link.reset();
    return;
  }
  // An existing link is kept with its first OnChange, and the OnChange given here is then unused;
  // dropping the link unregisters it from its action in its destructor.
  if (!Link) Link = std::make_unique<TActionLink>(std::move(OnChange));
  Link->SetAction(Value, (Client->ComponentState() & csLoading) != 0);
}

bool TAction::DoHint(String& HintStr) {
  // Without a handler the hint may show.
  bool canShow = true;
  if (OnHint) OnHint(HintStr, canShow);
  return canShow;
}
