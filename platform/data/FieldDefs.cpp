// Field definitions and the ordered field list of a data set.
#include <algorithm>

#include "data/DataSet.h"
#include "rtl/Text.h"

TFieldDef::TFieldDef(String Name, TFieldType DataType, int Size, bool Required, int FieldNo)
    : FName(std::move(Name)), FDataType(DataType), FSize(Size), FRequired(Required), FFieldNo(FieldNo) {}

// Several field types share one field class, and the new field keeps the DataType its class
// constructor set rather than this definition's: an ftWideString or ftFixedChar definition gives a
// TStringField whose DataType is ftString. An unsupported type throws before anything is
// allocated.
TField* TFieldDef::CreateField(TDataSet* DataSet) const {
  TField* field = nullptr;
  switch (FDataType) {
    case ftString: case ftFixedChar: case ftWideString: field = new TStringField(DataSet); break;
    case ftSmallint: case ftInteger: case ftWord: case ftLargeint: field = new TIntegerField(DataSet); break;
    case ftAutoInc: field = new TAutoIncField(DataSet); break;
    case ftFloat: case ftCurrency: case ftBCD: field = new TFloatField(DataSet); break;
    case ftBoolean: field = new TBooleanField(DataSet); break;
    case ftDate: case ftTime: case ftDateTime: field = new TDateTimeField(DataSet); break;
    case ftMemo: case ftFmtMemo: field = new TMemoField(DataSet); break;
    case ftGraphic: field = new TGraphicField(DataSet); break;
    case ftBlob: case ftBytes: case ftVarBytes: case ftTypedBinary: field = new TBlobField(DataSet); break;
    default: throw EDatabaseError("字段“" + FName + "”的类型不受支持。");
  }
  field->SetFieldName(FName);
  field->SetSize(FSize);
  field->SetRequired(FRequired);
  field->SetReadOnly(FReadOnly);
  // Left unset when empty, so the field's DisplayLabel falls back to its FieldName.
  if (!FDisplayLabel.empty()) field->SetDisplayLabel(FDisplayLabel);
  // Done last, so the field is fully configured before it joins the data set's Fields.
  field->SetDataSet(DataSet);
  return field;
}

TFieldDef& TFieldDefs::Add(const String& Name, TFieldType DataType, int Size, bool Required) {
  // IndexOf ignores case, so adding "ID" fails when "id" already exists.
  if (IndexOf(Name) >= 0) throw EDatabaseError("字段名“" + Name + "”重复。");
  // Count() is taken before the push, which makes FieldNo 1-based: the third definition added gets
  // 3.
  FItems.push_back(std::make_unique<TFieldDef>(Name, DataType, Size, Required, Count() + 1));
  return *FItems.back();
}

int TFieldDefs::IndexOf(const String& Name) const {
  for (int i = 0; i < Count(); ++i)
    if (AnsiSameText(FItems[size_t(i)]->Name(), Name)) return i;
  return -1;
}

TFieldDef* TFieldDefs::Find(const String& Name) const {
  const int i = IndexOf(Name);
  return i < 0 ? nullptr : FItems[size_t(i)].get();
}

// Names are unique whatever their case, and mostly asked for as they were given: a name spelt as
// given is found without comparing the others' letters one by one.
TField* TFields::FindField(const String& Name) const {
  for (TField* field : FItems)
    if (field->FieldName() == Name) return field;
  for (TField* field : FItems)
    if (AnsiSameText(field->FieldName(), Name)) return field;
  return nullptr;
}

TField* TFields::FieldByName(const String& Name) const {
  TField* field = FindField(Name);
  if (!field) throw EDatabaseError("找不到字段“" + Name + "”。");
  return field;
}

int TFields::IndexOf(const TField* Field) const {
  // Matches by pointer identity, not by name.
  const auto it = std::find(FItems.begin(), FItems.end(), Field);
  return it == FItems.end() ? -1 : int(it - FItems.begin());
}

// Erases every occurrence of the pointer; a field not in the list leaves the list unchanged.
void TFields::Remove(TField* Field) { std::erase(FItems, Field); }

void TFields::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  // at() throws for a bad CurIndex before the list is changed.
  TField* field = FItems.at(size_t(CurIndex));
  FItems.erase(FItems.begin() + CurIndex);
  // Clamped after the erase, so Count() is one smaller. With three fields, Move(0, 9) clamps to 2
  // and appends the field; a negative NewIndex puts it first.
  NewIndex = std::clamp(NewIndex, 0, Count());
  FItems.insert(FItems.begin() + NewIndex, field);
}
