// The band object's properties (which depend on the kind of band), its reach into the runtime
// band while the report is built, and its record.
#include "report/FR_BandView.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "report/FR_Band.h"
#include "report/FR_DSet.h"
#include "report/FR_Limits.h"
#include "report/FR_Page.h"
#include "report/FR_State.h"
#include "report/FR_Utils.h"
#include "rtl/Text.h"

namespace {

// One flag property: its name in upper case, as SetProperty and GetProperty compare it, and the
// bit it stands for in Flags.
struct TBandFlag {
  const char* Name;
  uint16_t Bit;
};
// Flag properties live only as bits of Flags. SetProperty and GetProperty look a name up here
// before their other cases, so a name listed here never reaches the later branches.
constexpr TBandFlag kBandFlags[] = {
    {"FORMNEWPAGE", flBandFormNewPage},   {"PRINTIFSUBSETEMPTY", flBandPrintIfSubsetEmpty},
    {"BREAKED", flBandBreaked},           {"ONFIRSTPAGE", flBandOnFirstPage},
    {"ONLASTPAGE", flBandOnLastPage},     {"REPEATHEADER", flBandRepeatHeader},
    {"PRINTCHILDIFINVISIBLE", flBandPrintChildIfInvisible}, {"KEEPTOGETHER", flBandKeepTogether},
};

// An exact, case-sensitive match: callers pass the name already upper-cased. Any other name gives
// null.
const TBandFlag* FindBandFlag(const String& Name) {
  for (const TBandFlag& flag : kBandFlags)
    if (Name == flag.Name) return &flag;
  return nullptr;
}

bool OneOf(int Type, std::initializer_list<int> Types) {
  for (int t : Types)
    if (t == Type) return true;
  return false;
}

bool IsDataBand(int Type) { return OneOf(Type, {btMasterData, btDetailData, btSubDetailData}); }

// The names of the page's band objects of the given kinds other than Self, ";"-separated; only
// laid out for a designer.
String BandNames(const TfrBandView* Self, std::initializer_list<int> Types) {
  const TfrPage* page = frState().ActivePage;
  String names;
  // Outside a designer, and during any build, the list stays empty, so the enum properties built
  // from it offer no choices.
  if (!page || frState().PrintMode) return names;
  for (const auto& object : page->Objects) {
    const auto* band = dynamic_cast<const TfrBandView*>(object.get());
    if (!band || band == Self || !OneOf(band->BandType(), Types)) continue;
    // The separator goes only between names: one name gives "A", a second gives "A;B".
    names += (names.empty() ? "" : ";") + band->Name;
  }
  return names;
}

// Whether making Child the child of Band would make a band its own descendant, which would print
// and measure without end.
bool ChildLinkCloses(const TfrBand* Band, const TfrBand* Child) {
  // The walk follows Child links from Child. It answers true on meeting Band, and also on meeting
  // any band twice, so a loop already among the children stops the walk instead of running
  // forever. Example: Band A, Child B whose Child is A: the second step meets A and answers true.
  std::vector<const TfrBand*> seen;
  for (const TfrBand* b = Child; b; b = b->Child) {
    if (b == Band || std::find(seen.begin(), seen.end(), b) != seen.end()) return true;
    seen.push_back(b);
  }
  return false;
}

}  // namespace

TfrBandView::TfrBandView() : TfrView(gtBand, "Band") {
  // A new band object prints on the first and the last page.
  Flags = flBandOnFirstPage | flBandOnLastPage;
  DisplayFormatCode = 0;
}

void TfrBandView::DeclareProperties() {
  TfrView::DeclareProperties();
  // The properties offered depend on the band type. Some lists below name types by number; the
  // Breaked list is the Stretched list without 2 and 18.
  const int type = BandType();
  if (type != btPageFooter) {
    // The enum's values are the child band names themselves, split from the ";"-separated list.
    const String children = BandNames(this, {btChild});
    std::vector<Variant> values;
    TStringList names;
    frSplitItems(children, names);
    for (int i = 0; i < names.Count(); ++i) values.emplace_back(names[i]);
    AddEnumProperty("ChildBand", children, values);
    AddProperty("PrintChildIfInvisible", frdtBoolean);
  }
  if (OneOf(type, {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 21})) AddProperty("Stretched", frdtBoolean);
  if (OneOf(type, {0, 1, 5, 6, 8, 9, 11, 12, 16})) AddProperty("FormNewPage", frdtBoolean);
  if (OneOf(type, {btMasterData, btDetailData})) {
    AddProperty("PrintIfSubsetEmpty", frdtBoolean);
    AddProperty("KeepTogether", frdtBoolean);
  }
  if (OneOf(type, {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 21})) AddProperty("Breaked", frdtBoolean);
  if (OneOf(type, {btPageHeader, btPageFooter})) AddProperty("OnFirstPage", frdtBoolean);
  if (type == btPageFooter) AddProperty("OnLastPage", frdtBoolean);
  if (OneOf(type, {btMasterHeader, btDetailHeader, btSubDetailHeader, btGroupHeader, btCrossHeader}))
    AddProperty("RepeatHeader", frdtBoolean);
  // Cross data bands and data bands both offer DataSource, kept in DisplayFormatText like a group
  // header's Condition.
  if (type == btCrossData) AddProperty("DataSource", frdtHasEditor);
  if (IsDataBand(type)) {
    AddProperty("Columns", frdtInteger);
    AddProperty("ColumnWidth", frdtSize);
    AddProperty("ColumnGap", frdtSize);
    AddProperty("DataSource", frdtHasEditor);
  }
  if (type == btGroupHeader) {
    AddProperty("Condition", frdtString);
    const String masters = BandNames(this, {btMasterData, btDetailData, btSubDetailData});
    std::vector<Variant> values;
    TStringList names;
    frSplitItems(masters, names);
    for (int i = 0; i < names.Count(); ++i) values.emplace_back(names[i]);
    AddEnumProperty("Master", masters, values);
  }
  // EOF is declared without a stored field; GetProperty works it out from the runtime band's
  // record source.
  AddProperty("EOF", 0);
}

void TfrBandView::SetProperty(const String& Name, const Variant& Value) {
  TfrView::SetProperty(Name, Value);
  const String name = UpperCase(Name);
  const TfrEngineState& state = frState();
  // Only during a build do settings reach the runtime band; otherwise they change the band object
  // alone.
  TfrBand* band = state.PrintMode ? Band : nullptr;
  if (const TBandFlag* flag = FindBandFlag(name)) {
    // A true value sets the flag's bit, any other clears it; the other bits stay.
    Flags = uint16_t(Value.AsBoolean() ? Flags | flag->Bit : Flags & ~flag->Bit);
  } else if (name == "CHILDBAND") {
    ChildBand = Value.AsString();
    if (band) {
      const auto* child = state.ActivePage ? dynamic_cast<TfrBandView*>(state.ActivePage->FindObject(ChildBand)) : nullptr;
      // The runtime link is set only when the name finds a band object and linking its band would
      // not make a loop; in every other case the child is cleared to null.
      band->Child = child && !ChildLinkCloses(band, child->Band) ? child->Band : nullptr;
    }
  } else if (name == "MASTER") {
    Master = Value.AsString();
  } else if (name == "CONDITION" || name == "DATASOURCE") {
    // Condition and DataSource share one field; SetDataSource decides by band type whether the
    // text is compiled as a condition or names a record source.
    DisplayFormatText = Value.AsString();
    if (band) band->SetDataSource(DisplayFormatText);
  } else if (name == "COLUMNS") {
    Columns = Value.AsInteger();
  } else if (name == "COLUMNGAP") {
    ColumnGap = Value.AsInteger();
  } else if (name == "COLUMNWIDTH") {
    ColumnWidth = Value.AsInteger();
  } else if (name == "NEWCOLUMNAFTER") {
    NewColumnAfter = Value.AsInteger();
  } else if (band) {
    if (name == "LEFT") band->Left = Left;
    if (name == "TOP") band->Top = Top;
    if (name == "WIDTH") band->Width = Width;
    if (name == "HEIGHT") band->Height = Height;
    if (name == "VISIBLE") band->Visible = Visible;
  }
}

Variant TfrBandView::GetProperty(const String& Name) {
  const String name = UpperCase(Name);
  // During a build, place and visibility come from the runtime band, whose values printing can
  // change, rather than from the object.
  if (const TfrBand* band = frState().PrintMode ? Band : nullptr) {
    if (name == "LEFT") return band->Left;
    if (name == "TOP") return band->Top;
    if (name == "WIDTH") return band->Width;
    if (name == "HEIGHT") return band->Height;
    if (name == "VISIBLE") return band->Visible;
  }
  if (const TBandFlag* flag = FindBandFlag(name)) return (Flags & flag->Bit) != 0;
  if (name == "CHILDBAND") return ChildBand;
  if (name == "MASTER") return Master;
  if (name == "CONDITION" || name == "DATASOURCE") return DisplayFormatText;
  if (name == "COLUMNS") return Columns;
  if (name == "COLUMNGAP") return ColumnGap;
  if (name == "NEWCOLUMNAFTER") return NewColumnAfter;
  if (name == "COLUMNWIDTH") return ColumnWidth;
  // EOF is also true when there is no runtime band or no record source.
  if (name == "EOF") return !Band || !Band->DataSet || Band->DataSet->Eof();
  return TfrView::GetProperty(Name);
}

Variant TfrBandView::CallMethod(const String& Name, const Variant& Arg1, const Variant& Arg2, const Variant& Arg3) {
  // The base class answers first; only an empty result with a record source present falls through
  // to moving the source, and every name then returns an empty Variant.
  const Variant result = TfrView::CallMethod(Name, Arg1, Arg2, Arg3);
  TfrDataset* source = Band ? Band->DataSet : nullptr;
  if (!result.IsEmpty() || !source) return result;
  const String name = UpperCase(Name);
  if (name == "NEXT") source->Next();
  if (name == "PRIOR") source->Prior();
  if (name == "FIRST") source->First();
  return Variant();
}

void TfrBandView::SaveToStream(TStream& Stream) {
  // StreamMinor is set before the base writes its part; the fields that follow must stay in the
  // order LoadFromStream reads them.
  StreamMinor = 1;
  TfrView::SaveToStream(Stream);
  frWriteString(Stream, ChildBand);
  for (int value : {Columns, ColumnWidth, ColumnGap, NewColumnAfter}) frWriteInteger(Stream, value);
  frWriteString(Stream, Master);
}

void TfrBandView::LoadFromStream(TStream& Stream) {
  TfrView::LoadFromStream(Stream);
  // Files older than version 24 carry none of these fields, so the band keeps its default child,
  // columns and master.
  if (frState().FileVersion < 24) return;
  ChildBand = frReadString(Stream);
  Columns = frReadColumnCount(Stream);
  ColumnWidth = frReadCoordinate(Stream);
  ColumnGap = frReadCoordinate(Stream);
  NewColumnAfter = frReadColumnCount(Stream);
  // Master is read only when the version number is above 20: a major of 2 with the minor of 1 that
  // SaveToStream sets gives 21 and reads it, while 2 and 0 gives 20 and does not.
  if (StreamMajor * 10 + StreamMinor > 20) Master = frReadString(Stream);
}
