// The data dictionary: lookups of variables and fields, and its record in template files.
#include "report/FR_Dict.h"

#include <algorithm>

#include "data/DataSet.h"
#include "report/FR_Const.h"
#include "report/FR_Globals.h"
#include "report/FR_Lookup.h"
#include "report/FR_Names.h"
#include "report/FR_Utils.h"
#include "rtl/CodePage.h"
#include "rtl/ScopeExit.h"
#include "rtl/Text.h"

// A name written without its data set means a field of the band's data set: it is cached for that
// data set (Scope) alone, so that bands over different data sets each find their own field. Names
// are read for every record, so an entry keeps its name upper-cased, as names compare, and the
// field it found.
struct TfrDataDictionary::TCachedField {
  // Keys compare with "<" on the upper-cased text, so "name" and "NAME" share one run of entries
  // in the sorted cache.
  String Key;  // the name upper-cased
  TDataSet* DataSet;
  String FieldName;
  TDataSet* Scope;  // nullptr for a name that says its data set
  // Mutable so that a lookup through a const entry can fill it in and Forget can clear it while
  // the entry stays in place.
  mutable TField* Field = nullptr;  // found by FieldName when first read; forgotten when freed
};

// Forgets the cached fields of a data set when the data set is freed, and a field found when that
// field is.
class TfrDataDictionary::TCacheWatcher : public TComponent {
 public:
  TCacheWatcher(TComponent* AOwner, TfrDataDictionary* Dictionary) : TComponent(AOwner), FDictionary(Dictionary) {}

 protected:
  // The watched data sets and fields send opRemove when they are freed, because AddToCache and
  // CachedValue register them with FreeNotification.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) FDictionary->Forget(AComponent);
  }

 private:
  TfrDataDictionary* FDictionary;
};

TfrDataDictionary::TfrDataDictionary() : FWatcher(MakeComponent<TCacheWatcher>(this)) {}

TfrDataDictionary::~TfrDataDictionary() = default;

void TfrDataDictionary::Clear() {
  Variables.Clear();
  FieldAliases.Clear();
  ExtraList.Clear();
}

// Free notifications are withdrawn before the entries go, so that the freeing of a data set or
// field no longer reaches Forget for entries that no longer exist.
void TfrDataDictionary::ClearCache() {
  for (const TCachedField& entry : FCache) {
    FWatcher->RemoveFreeNotification(entry.DataSet);
    if (entry.Field) FWatcher->RemoveFreeNotification(entry.Field);
  }
  FCache.clear();
}

namespace {

bool NamesItsDataSet(const String& Name) { return Name.find('.') != String::npos; }

}  // namespace

// lower_bound lands on the first entry of the key. If that entry has no Scope it answers for every
// band. Otherwise the run is scanned for the band's data set: "NAME" cached for Customers finds
// nothing on a band over Orders, so Resolve then adds an Orders entry to the same run.
const TfrDataDictionary::TCachedField* TfrDataDictionary::FindCached(const String& Name) const {
  const String key = UpperCase(Name);
  auto it = std::lower_bound(FCache.begin(), FCache.end(), key,
                             [](const TCachedField& e, const String& k) { return e.Key < k; });
  if (it == FCache.end() || it->Key != key) return nullptr;
  if (!it->Scope) return &*it;
  const TDataSet* scope = GetBandDataSet();
  for (; it != FCache.end() && it->Key == key; ++it)
    if (it->Scope == scope) return &*it;
  return nullptr;
}

void TfrDataDictionary::AddToCache(const String& Name, TDataSet* DataSet, const String& FieldName, TDataSet* Scope) {
  // Only an entry usable for the current band counts, so one name can gain one entry per data set.
  if (FindCached(Name)) return;
  String key = UpperCase(Name);
  // upper_bound puts the new entry after those already under the key, keeping the order FindCached
  // relies on.
  const auto at = std::upper_bound(FCache.begin(), FCache.end(), key,
                                   [](const String& k, const TCachedField& e) { return k < e.Key; });
  FCache.insert(at, {std::move(key), DataSet, FieldName, Scope});
  // Only the data set is watched here; a Scope that is set always equals this data set, since
  // Resolve passes either nullptr or dataSet.
  FWatcher->FreeNotification(DataSet);
}

// Entries of a freed data set are dropped. A freed field only clears the pointer, so the next
// CachedValue looks the field up again by name.
void TfrDataDictionary::Forget(const TComponent* Component) {
  std::erase_if(FCache, [&](const TCachedField& e) { return e.DataSet == Component || e.Scope == Component; });
  for (const TCachedField& entry : FCache)
    if (entry.Field == Component) entry.Field = nullptr;
}

bool TfrDataDictionary::ResolveField(const String& Text, TDataSet*& DataSet, String& FieldName) const {
  // The band's data set goes in as the default, so a name without a data set can resolve against
  // it.
  DataSet = GetBandDataSet();
  FieldName.clear();
  frGetDataSetAndField(Text, DataSet, FieldName);
  return DataSet && !FieldName.empty();
}

// Mapping back from shown names: with "Customers" = "Clients" and "Customers."Name"" = "Nom", the
// text "Clients.Nom" becomes Customers."Name". A part with no matching alias is kept, unquoted, as
// it was. Matches ignore case.
String TfrDataDictionary::AliasedReference(const String& Name) const {
  String dataSetName, fieldName;
  ExtractFieldName(Name, dataSetName, fieldName);
  for (int i = 0; i < FieldAliases.Count(); ++i)
    if (AnsiSameText(VarToStr(FieldAliases.Value(i)), dataSetName)) {
      dataSetName = FieldAliases.Name(i);
      break;
    }
  const String prefix = dataSetName + ".";
  for (int i = 0; i < FieldAliases.Count(); ++i) {
    const String aliased = FieldAliases.Name(i);
    if (aliased.size() > prefix.size() && AnsiSameText(aliased.substr(0, prefix.size()), prefix) &&
        AnsiSameText(VarToStr(FieldAliases.Value(i)), fieldName)) {
      fieldName = aliased.substr(prefix.size());
      std::erase(fieldName, '"');
      break;
    }
  }
  return dataSetName + ".\"" + fieldName + "\"";
}

bool TfrDataDictionary::IsVariable(const String& Name) { return FindCached(Name) || Resolve(Name); }

// A variable is known even when its value names no field. It is cached only when its text holds a
// "." and resolves, and then unscoped, because its data set is written out.
bool TfrDataDictionary::Resolve(const String& Name) {
  TDataSet* dataSet = nullptr;
  String fieldName;
  if (Variables.IndexOf(Name) >= 0) {
    const Variant value = Variables.Variable(Name);
    if (!value.IsNull() && VarToStr(value).find('.') != String::npos && ResolveField(VarToStr(value), dataSet, fieldName))
      AddToCache(Name, dataSet, fieldName, nullptr);
    return true;
  }
  const String text = NamesItsDataSet(Name) ? AliasedReference(Name) : Name;
  if (!ResolveField(text, dataSet, fieldName)) return false;
  // The cache key is the name as written, not the aliased text. Only a name without a "." is
  // scoped to the data set it resolved against.
  AddToCache(Name, dataSet, fieldName, NamesItsDataSet(Name) ? nullptr : dataSet);
  return true;
}

// This method never resolves, so a name must have passed IsVariable or FindValue first.
bool TfrDataDictionary::FieldOf(const String& Name, TDataSet*& DataSet, String& FieldName) const {
  const TCachedField* cached = FindCached(Name);
  if (!cached) return false;
  DataSet = cached->DataSet;
  FieldName = cached->FieldName;
  return true;
}

Variant TfrDataDictionary::CachedValue(const TCachedField& Cached) const {
  // A closed data set is opened before its field is read.
  if (!Cached.DataSet->Active()) Cached.DataSet->Open();
  // A field kept is still the one of that name unless, while its data set was closed, it was
  // renamed or taken out of it.
  TField* kept = Cached.Field;
  if (!kept || kept->DataSet() != Cached.DataSet || !AnsiSameText(kept->FieldName(), Cached.FieldName)) {
    Cached.Field = Cached.DataSet->FindField(Cached.FieldName);
    // Each field newly found is watched, so that freeing it clears the pointer through Forget.
    if (Cached.Field) FWatcher->FreeNotification(Cached.Field);
  }
  return Cached.Field ? frGetFieldValue(Cached.Field) : Variant::Null();
}

bool TfrDataDictionary::FindValue(const String& Name, Variant& Value) {
  const TCachedField* cached = FindCached(Name);
  if (!cached) {
    if (!Resolve(Name)) return false;
    cached = FindCached(Name);  // a name that Resolve found a field for is cached now
  }
  // cached stays null when Resolve accepted a variable whose value names no field; such a variable
  // is evaluated instead.
  Value = cached ? CachedValue(*cached) : VariableValue(Name);
  return true;
}

Variant TfrDataDictionary::GetValue(const String& Name) {
  const TCachedField* cached = FindCached(Name);
  return cached ? CachedValue(*cached) : VariableValue(Name);
}

Variant TfrDataDictionary::VariableValue(const String& Name) {
  // A name that is not a dictionary variable gives Null even when a script variable of that name
  // exists.
  if (Variables.IndexOf(Name) < 0) return Variant::Null();
  if (frVariables().IndexOf(Name) >= 0) return frVariables().Variable(Name);
  const Variant value = Variables.Variable(Name);
  // Values that are not text, and empty texts, are returned as they are, without evaluation.
  if (!VarIsStr(value) || value.StringValue().empty()) return value;
  if (std::any_of(FEvaluating.begin(), FEvaluating.end(), [&](const String& n) { return SameText(n, Name); }))
    throw Exception(frLoadStr(55439) + " \"" + Name + "\"");
  FEvaluating.push_back(Name);
  // The pop also runs when Calc throws, so the chain stays balanced after a failed evaluation.
  const auto evaluated = ScopeExit([this] { FEvaluating.pop_back(); });
  return frParser().Calc(value.StringValue());
}

// The quotes keep dots inside a field name: for Orders."Unit.Price" the only dot outside quotes is
// at index 6, which gives "Orders" and Unit.Price.
void TfrDataDictionary::ExtractFieldName(const String& Text, String& DataSetName, String& FieldName) {
  size_t dot = String::npos;
  bool quoted = false;
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '"') quoted = !quoted;
    if (Text[i] == '.' && !quoted) dot = i;
  }
  if (dot == String::npos) return;
  DataSetName = Text.substr(0, dot);
  String field = Text.substr(dot + 1);
  std::erase(field, '"');
  FieldName = Copy(field, 1, 255);
}

namespace {

void ReadList(TStream& Stream, TfrVariables& List) {
  const int32_t count = frReadInteger(Stream);
  for (int32_t i = 0; i < count; ++i) {
    // The name is read in a statement of its own because the evaluation order of function
    // arguments is unspecified, and the name has to come off the stream before the value.
    const String name = frReadString(Stream);
    List.SetVariable(name, frReadString(Stream));
  }
}

void WriteList(TStream& Stream, const TfrVariables& List) {
  frWriteInteger(Stream, List.Count());
  for (int i = 0; i < List.Count(); ++i) {
    frWriteString(Stream, List.Name(i));
    // Values are written through VarToStr, so any value reads back as text.
    frWriteString(Stream, VarToStr(List.Value(i)));
  }
}

// One length byte, so 0 to 255 bytes, which are decoded from GB18030 to UTF-8.
String ReadShortString(TStream& Stream) {
  uint8_t length;
  Stream.ReadBuffer(&length, 1);
  std::string bytes(length, '\0');
  Stream.ReadBuffer(bytes.data(), length);
  return GB18030ToUtf8(bytes);
}

// The expression an entry of the older record stands for.
String OldEntryExpression(uint8_t Kind, int32_t Index, const String& First, const String& Second) {
  // Index 1 is blank because Kind 2 with Index 1 takes its text from Second instead.
  static const char* const systemVariables[] = {"PAGE#", "", "DATE", "TIME", "LINE#", "LINETHROUGH#",
                                                "COLUMN#", "CURRENT#", "TOTALPAGES"};
  if (Kind == 2) {
    if (Index == 1) return Second;
    return Index >= 0 && Index < int32_t(std::size(systemVariables)) ? systemVariables[Index] : String();
  }
  if (Kind == 1) return First + ".\"" + Second + "\"";
  return String();
}

}  // namespace

void TfrDataDictionary::LoadFromStream(TStream& Stream) {
  Clear();
  const uint16_t marker = frReadWord(Stream);
  if (marker == 0xFFFF || marker == 0xFFFE) {
    ReadList(Stream, Variables);
    ReadList(Stream, FieldAliases);
    ReadList(Stream, ExtraList);
  } else {
    // Without the marker, the two bytes already read belong to the older record's entry count, so
    // the stream steps back over them.
    Stream.Seek(-2, soCurrent);
    ReadOldFormat(Stream);
  }
  NormaliseCategoryBlanks();
  // Only a record marked 0xFFFF drops its unresolved aliases; SaveToStream writes 0xFFFE, so a
  // record written here keeps them.
  if (marker == 0xFFFF) RemoveUnresolvedAliases();
}

void TfrDataDictionary::ReadOldFormat(TStream& Stream) {
  const int32_t count = frReadInteger(Stream);
  for (int32_t i = 0; i < count; ++i) {
    uint8_t kind;
    Stream.ReadBuffer(&kind, 1);
    const int32_t index = frReadInteger(Stream);
    const String first = ReadShortString(Stream);
    const String second = ReadShortString(Stream);
    const String name = ReadShortString(Stream);
    // FieldAliases serves as a scratch map here, keyed by the entry name with one leading blank so
    // that the memo lines below find it.
    FieldAliases.SetVariable(" " + name, OldEntryExpression(kind, index, first, second));
  }
  TStringList names;
  ReadVersionedMemo(Stream, names);
  for (int i = 0; i < names.Count(); ++i) {
    const String& line = names[i];
    // In this record a leading blank marks a variable; its value is the expression of the entry of
    // the same blank-prefixed name. Other lines become categories with empty values.
    const bool variable = line.empty() || line[0] == ' ';
    Variables.SetVariable(line, variable ? VarToStr(FieldAliases.Variable(line)) : String());
  }
  FieldAliases.Clear();
}

void TfrDataDictionary::NormaliseCategoryBlanks() {
  // The first name is a category. When it lacks the leading blank, the older convention is in use,
  // and the blanks are swapped: "Totals", " Sum" become " Totals", "Sum".
  if (Variables.Count() == 0 || Variables.Name(0).empty() || Variables.Name(0)[0] == ' ') return;
  for (int i = 0; i < Variables.Count(); ++i) {
    const String name = Variables.Name(i);
    if (!name.empty() && name[0] == ' ')
      Variables.SetName(i, name.substr(1));
    else if (!name.empty())
      Variables.SetName(i, " " + name);
  }
}

void TfrDataDictionary::RemoveUnresolvedAliases() {
  // The loop runs backwards so that Delete never shifts an index still to be visited.
  for (int i = FieldAliases.Count() - 1; i >= 0; --i) {
    // An alias with a shown value stays. An empty one stays only while its name still resolves to
    // a data set and a field.
    if (!VarToStr(FieldAliases.Value(i)).empty()) continue;
    TDataSet* dataSet = nullptr;
    String fieldName;
    frGetDataSetAndField(FieldAliases.Name(i), dataSet, fieldName);
    if (!dataSet || fieldName.empty()) FieldAliases.Delete(i);
  }
  for (int i = ExtraList.Count() - 1; i >= 0; --i)
    if (VarToStr(ExtraList.Value(i)).empty()) ExtraList.Delete(i);
}

void TfrDataDictionary::SaveToStream(TStream& Stream) const {
  frWriteWord(Stream, 0xFFFE);
  WriteList(Stream, Variables);
  WriteList(Stream, FieldAliases);
  WriteList(Stream, ExtraList);
}
