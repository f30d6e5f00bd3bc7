// The data-bound column: binding to a field by name, the defaults it takes from the field, reading
// the field into a node and posting edited text, its grouping and summary properties, and the
// filter side of its values.
#include "grid/dxDBColumn.h"

#include <utility>

#include "graphics/Canvas.h"
#include "grid/dxDBCtrl.h"
#include "grid/dxDBKnownCast_p.h"
#include "grid/dxDBTLEditors.h"
#include "rtl/ScopeExit.h"

TdxDBTreeListColumn::TdxDBTreeListColumn(TComponent* AOwner) : TdxTreeListColumn(AOwner) {}

TdxDBTreeListColumn::~TdxDBTreeListColumn() {
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  // Without a control, or while that control is itself being destroyed, nothing is ungrouped or
  // announced; otherwise an empty new name in ColumnRenamed is how the control hears that this
  // column's name is gone.
  if (!control || control->IsDestroying()) return;
  if (FGroupIndex != -1) control->SetColumnGroupIndex(this, -1);
  control->ColumnRenamed(Name(), String());
}

TCustomdxDBTreeListControl* TdxDBTreeListColumn::GetDBTreeList() const {
  return dynamic_cast<TCustomdxDBTreeListControl*>(TreeList());
}

bool TdxDBTreeListColumn::IsControlLoading() const {
  TCustomdxTreeListControl* control = TreeList();
  return (ComponentState() & csLoading) || (control && control->IsLoading());
}

// A source that is not a data-bound column goes to the base Assign alone; for a data-bound one the
// base values and the three own properties are set inside one control update.
void TdxDBTreeListColumn::Assign(const TPersistent* Source) {
  const auto* source = dynamic_cast<const TdxDBTreeListColumn*>(Source);
  if (!source) return TdxTreeListColumn::Assign(Source);
  InsideControlUpdate([&] {
    TdxTreeListColumn::Assign(Source);
    SetDisableGrouping(source->FDisableGrouping);
    // The field is not copied: SetFieldName looks the name up again in this column's own control
    // and data set.
    SetFieldName(source->FFieldName);
    SetSummaryGroupName(source->FSummaryGroupName);
  });
}

void TdxDBTreeListColumn::RunAsIndex(int Index, const std::function<void()>& Work) {
  TValueScope<int> storedIndex(FStoredIndex, Index);
  Work();
}

void TdxDBTreeListColumn::InsideControlUpdate(const std::function<void()>& Work) {
  if (TCustomdxTreeListControl* control = TreeList())
    control->InsideUpdate(Work);
  else
    Work();
}

void TdxDBTreeListColumn::SetName(const String& NewName) {
  if (IsControlLoading()) return TdxTreeListColumn::SetName(NewName);
  const String oldName = Name();
  {
    // RenameNotify is held off during the base rename so that it runs only after the control has
    // been told of the new name below; it still runs when the name did not change.
    TValueScope<decltype(RenameNotify)> silenced(RenameNotify, nullptr);
    TdxTreeListColumn::SetName(NewName);
  }
  if (TCustomdxDBTreeListControl* control = GetDBTreeList(); control && oldName != Name())
    control->ColumnRenamed(oldName, Name());
  if (RenameNotify) RenameNotify(this);
}

// --- binding ----------------------------------------------------------------------------------------

void TdxDBTreeListColumn::SetFieldName(const String& Value) {
  const String oldName = FFieldName;
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  TDataSet* dataSet = control && control->GetDataSource() ? control->GetDataSource()->DataSet() : nullptr;
  const bool loading = control && control->IsLoading();
  TdxDBTreeListControlDataLink* link = control ? control->GetDataLink() : nullptr;
  // A grouped column is ungrouped when the active data set has no field of the new name, so the
  // control never groups by a field it cannot find.
  if (FGroupIndex != -1 && link && link->Active() && dataSet && !loading && !dataSet->FindField(Value))
    control->SetColumnGroupIndex(this, -1);
  TField* field = nullptr;
  // An empty name, a loading control, or a closed data set that builds its fields by default
  // leaves the column with no field even though the name is kept.
  if (dataSet && !loading && !Value.empty() && (dataSet->Active() || !dataSet->DefaultFields()))
    field = dataSet->FindField(Value);
  FFieldName = Value;
  FField = field;
  // FreeNotification lets the control hear when this field is freed, so the column can drop it
  // through ClearField.
  if (field && control) field->FreeNotification(control);
  // During a locked update the change notice is left out here.
  if (control && control->LockUpdate() == 0) Changed(false);
  // Only a real change of name reaches ColumnFieldChanged; setting the same name again rebinds
  // FField silently.
  if (control && !loading && oldName != Value) control->ColumnFieldChanged(this);
}

void TdxDBTreeListColumn::NotifyFieldChanged(bool Any) {
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  TdxDBTreeListControlDataLink* link = control ? control->GetDataLink() : nullptr;
  // Any passes nullptr, which stands for every column rather than this one.
  if (control && !control->IsLoading() && link && link->Active()) control->ColumnFieldChanged(Any ? nullptr : this);
}

// --- grouping and summaries -------------------------------------------------------------------------

void TdxDBTreeListColumn::SetDisableGrouping(bool Value) {
  if (FDisableGrouping == Value) return;
  FDisableGrouping = Value;
  // Turning grouping off on a grouped column ungroups it through SetGroupIndex; in every other
  // case Changed(true) is called here.
  if (Value && FGroupIndex != -1)
    SetGroupIndex(-1);
  else
    Changed(true);
}

void TdxDBTreeListColumn::SetGroupIndex(int Value) {
  // -1 ungroups; anything lower is dropped without a change.
  if (Value < -1) return;
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  // Without a control, or while the column or control is being read or loaded, the index is only
  // stored and no regrouping happens; otherwise the control places the column.
  if (!control || (ComponentState() & (csLoading | csReading)) || control->IsLoading()) {
    FGroupIndex = Value;
    return;
  }
  control->SetColumnGroupIndex(this, Value);
}

void TdxDBTreeListColumn::SetSummaryType(TdxSummaryType Value) {
  if (FSummaryType == Value) return;
  FSummaryType = Value;
  // Keeps the rule that SortBySummary is on only while a summary type is set.
  if (Value == cstNone) FSortBySummary = false;
  Changed(false);
}

void TdxDBTreeListColumn::SetSummaryFooterType(TdxSummaryType Value) {
  if (FSummaryFooterType == Value) return;
  FSummaryFooterType = Value;
  Changed(false);
}

String TdxDBTreeListColumn::GetSummaryFooterText() {
  if (FSummaryFooterType == cstNone) return String();
  // Only date and time kinds reach the formatter; a count is never formatted as a date. For
  // example, cstMax over an ftDate field passes ftDate, while cstCount over the same field passes
  // ftUnknown.
  TFieldType kind = FooterField && FSummaryFooterType != cstCount ? FooterField->DataType() : ftUnknown;
  if (kind != ftDate && kind != ftTime && kind != ftDateTime) kind = ftUnknown;
  return FormatSummaryValue(FSummaryFooterType, FSummaryFooterFormat, kind, spFooter, FooterValue);
}

// --- the base column's operations -------------------------------------------------------------------

Variant TdxDBTreeListColumn::ApplyEditValue(TdxTreeListNode* Node, TdxInplaceEdit* Editor) {
  if (!FField) return Variant();
  // The editor's value goes in as text, so the field's own text conversion and validation apply;
  // the answer is read back from the node at this column's index.
  FField->SetText(VarToStr(Editor->GetEditValue()));
  return Node->Values(GetIndex());
}

bool TdxDBTreeListColumn::HasCustomDrawCell() { return TdxTreeListColumn::HasCustomDrawCell() || OnCustomDraw; }

void TdxDBTreeListColumn::DoCustomDrawCell(TCanvas* ACanvas, TRect ARect, TdxTreeListNode* ANode, bool ASelected,
                                           bool AFocused, bool ANewItemRow, String& AText, TColor& AColor, TFont* AFont,
                                           TAlignment& AAlignment, bool& ADone) {
  // The event gets the text read-only and no alignment; the base drawing runs only when the event
  // leaves ADone false.
  if (OnCustomDraw) OnCustomDraw(this, ACanvas, ARect, ANode, this, AText, AFont, AColor, ASelected, AFocused, ADone);
  if (!ADone)
    TdxTreeListColumn::DoCustomDrawCell(ACanvas, ARect, ANode, ASelected, AFocused, ANewItemRow, AText, AColor, AFont,
                                        AAlignment, ADone);
}

String TdxDBTreeListColumn::GetDisplayText(TdxTreeListNode* Node) {
  (void)Node;
  // The text is that of the field's current record, so Node plays no part.
  return FField ? FField->DisplayText() : String();
}

int TdxDBTreeListColumn::GetCellTextWidth(TCanvas* Canvas, TdxTreeListNode* Node) {
  // The node's stored string is measured, not the field's text, so any node can be measured
  // without moving the record.
  return Canvas->TextWidth(Node->Strings(GetIndex()));
}

Variant TdxDBTreeListColumn::InitEditValue(TdxTreeListNode* Node, TdxInplaceEdit* Editor) {
  if (!FField) return TdxTreeListColumn::InitEditValue(Node, Editor);
  // The answer is whatever the editor holds after taking the field's text, as a string.
  Editor->SetEditValue(FField->Text());
  return Variant(VarToStr(Editor->GetEditValue()));
}

void TdxDBTreeListColumn::SetIndex(int Value) {
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  TdxDBTreeListControlDataLink* link = control ? control->GetDataLink() : nullptr;
  // When the link has no field at Value, the last field is the target. For example, with 3 fields
  // and Value 5, FField moves to the index of field 2.
  if (FField && control && control->GetDefaultFields() && link && link->Active() && link->FieldCount() > 0) {
    TField* target = link->GetField(Value);
    if (!target) target = link->GetField(link->FieldCount() - 1);
    if (target) FField->SetIndex(target->Index());
  }
  // The base move comes after the field's, in every case.
  TdxTreeListColumn::SetIndex(Value);
}

TAlignment TdxDBTreeListColumn::GetDefaultAlignment() const { return FField ? FField->Alignment() : taLeftJustify; }

String TdxDBTreeListColumn::GetDefaultCaption() const { return FField ? FField->DisplayLabel() : FFieldName; }

int TdxDBTreeListColumn::GetDefaultMaxLength() const {
  if (!FField) return 0;
  const TFieldType kind = FField->DataType();
  // Only text fields give a length; for example, an ftString of size 30 gives 30, and an ftInteger
  // gives 0.
  return kind == ftString || kind == ftWideString ? FField->Size() : 0;
}

bool TdxDBTreeListColumn::GetDefaultReadOnly() const { return FField && FField->ReadOnly(); }

int TdxDBTreeListColumn::GetDefaultWidth() const {
  int width = 64;
  TCustomdxTreeListControl* control = TreeList();
  if (!control) return width;
  // A canvas without a window measures as the screen does.
  TCanvas canvas;
  canvas.Font()->Assign(control->HeaderFont());
  const String caption = Caption();
  // For example, a caption 40 pixels wide gives 46.
  if (!caption.empty()) width = canvas.TextWidth(caption) + 6;
  if (FField) {
    // The column's own font when it has one, otherwise the control's cell font.
    canvas.Font()->Assign(HasFont() ? Font() : control->Font());
    // Fonts here have no overhang: the zero's width is its advance.
    width = std::max(width, canvas.TextWidth("0") * FField->DisplayWidth() + 4);
  }
  return width;
}

void TdxDBTreeListColumn::RestoreDefaults() {
  TdxTreeListColumn::RestoreDefaults();
  // Set directly, so this reset neither ungroups the column nor calls Changed.
  FDisableGrouping = false;
  FSummaryGroupName.clear();
}

// --- reading a record -------------------------------------------------------------------------------

namespace {

// Types whose values the node keeps beside their text: numbers, Booleans, dates and times.
bool KeepsValue(TFieldType Kind) { return (Kind >= ftSmallint && Kind <= ftDateTime) || Kind == ftAutoInc; }

}  // namespace

void TdxDBTreeListColumn::ReadValue(TdxTreeListNode* Node) {
  // A node of another kind, or a column without a field, reads nothing.
  auto* node = KnownCast<TdxDBTreeListControlNode>(Node);
  if (!node || !FField) return;
  const int index = GetIndex();
  const bool textField = FField->DataType() == ftString || FField->DataType() == ftWideString;
  // The value is kept where the shown text may not hold it: number and date kinds, text fields
  // whose text passes through OnGetText or an edit mask, and subclasses that ask for it.
  const bool keepsValue = KeepsValue(FField->DataType()) ||
                          (textField && (FField->OnGetText || !FField->EditMask().empty())) || NeedsFieldValue();
  const uint8_t flags = keepsValue ? dnvValue : 0;
  if (const uint16_t rule = FieldTextRule()) {
    const Variant value = FField->Value();
    // The node gets no string here: its text is made from the kept value by the rule when it is
    // asked for.
    if (FTextRule.CanShow(value)) return node->SetCell(index, TdxNodeCell(value, flags, rule));
  }
  // The stored text is the display text taken into the column's value type and back to a string.
  node->SetStrings(index, VarToStr(FilterTextToValue(GetDisplayText(Node))));
  // Without flags the cell is emptied, so no value of an earlier record stays behind.
  node->SetCell(index, flags ? TdxNodeCell(FField->Value(), flags, 0) : TdxNodeCell());
}

// Asked for every cell a column reads: the rule kept holds while its field's stamp is the one it
// was made from.
uint16_t TdxDBTreeListColumn::FieldTextRule() {
  if (!ShowsFieldText() || FField->OnGetText || !TreeList()) return 0;
  // The cached rule is reused only for the same control and an unchanged field stamp; moving the
  // column to another control rebuilds it.
  if (FTextRuleControl == TreeList() && FTextRuleStamp == FField->TextRuleStamp()) return FTextRuleIndex;
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  if (!control) return 0;
  TdxCellTextRule rule{FField->DisplayTextRule(), GetFilterVarType()};
  // The control's table gives the rule its number; it is cached together with the rule, the stamp
  // and the control.
  FTextRuleIndex = control->TextRuleIndex(rule);
  FTextRule = std::move(rule);
  FTextRuleStamp = FField->TextRuleStamp();
  FTextRuleControl = control;
  return FTextRuleIndex;
}

TVarType TdxDBTreeListColumn::GetFilterVarType() {
  if (!FField) return varString;
  switch (FField->DataType()) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
      return varInteger;
    case ftFloat:
      return varDouble;
    case ftCurrency:
    case ftBCD:
      return varCurrency;
    case ftDate:
    case ftTime:
    case ftDateTime:
      return varDate;
    default:
      // Any other kind is filtered as a string.
      return varString;
  }
}

Variant TdxDBTreeListColumn::GetFilterValue(TdxTreeListNode* Node) { return Node->Values(GetIndex()); }

String TdxDBTreeListColumn::GetFilterDisplayText(TdxTreeListNode* Node) {
  // The node's shown text, not the field's, so the list does not depend on the current record.
  return FilterValueToText(Node->Strings(GetIndex()));
}

const TdxInplaceEditClass& TdxDBTreeListColumn::GetFilterEditorClass() const {
  return TCustomdxFilterEdit::EditClassObject();
}

TdxInplaceEdit* TdxDBTreeListColumn::CreateFilterEditor(TComponent* Owner) {
  // The editor is owned by Owner and set up before it is returned.
  TdxInplaceEdit* editor = GetFilterEditorClass().CreateEditor(Owner);
  InitFilterEditor(editor);
  return editor;
}

Variant TdxDBTreeListColumn::GetFilterEditValue(TdxInplaceEdit* Editor, String& DisplayText) {
  // The value and the text shown are the same string here.
  DisplayText = VarToStr(Editor->GetEditValue());
  return Variant(DisplayText);
}

void TdxDBTreeListColumn::SetFilterEditValue(TdxInplaceEdit* Editor, const Variant& Value) {
  Editor->SetEditValue(Value.IsNull() || Value.IsEmpty() ? String() : VarToStr(Value));
}

void TdxDBTreeListColumn::InitFilterEditor(TdxInplaceEdit* Editor) {
  InitEditor(Editor);
  // A filter value can be typed even in a read-only column.
  Editor->SetReadOnly(false);
  // The editor's own bindings go; the column keeps its handlers for its cells.
  Editor->OnChange = nullptr;
  Editor->OnValidate = nullptr;
}

bool TdxDBTreeListColumn::SameAsFieldValue(const Variant& Value) {
  if (!FField || Value.IsNull()) return false;
  // Strings are compared with the field's text, so "12" matches an integer field whose text is
  // "12"; blob editors and other values compare with the field's value.
  if (VarIsStr(Value) && !IsBlobEditor()) return Value.StringValue() == FField->Text();
  return VarSameValue(Value, FField->Value());
}

bool TdxDBTreeListColumn::IsValidEditChar(TKeyChar Key) {
  TCustomdxDBTreeListControl* control = GetDBTreeList();
  TdxDBTreeListControlDataLink* link = control ? control->GetDataLink() : nullptr;
  // False whenever the link is inactive or there is no field.
  return link && link->Active() && FField && FField->IsValidChar(char32_t(Key));
}
