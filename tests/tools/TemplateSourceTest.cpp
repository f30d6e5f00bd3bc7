// The source form of report templates: every template source of the program is its own dump and
// compiles to the file the build placed beside the program; templates with every kind of object
// and value the engine stores dump and compile back to the same bytes; bands stack and hold the
// objects written inside them; faults of a source name their line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "report/FR_BandView.h"
#include "report/FR_Line.h"
#include "report/FR_Memo.h"
#include "report/FR_Picture.h"
#include "report/FR_State.h"
#include "report/FR_SubReport.h"
#include "support/ScriptedDialogs.h"
#include "support/TempDir.h"
#include "tools/FrfSource.h"

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<uint8_t>;

// Saves the report into a memory stream and copies the stream's bytes out; every test compares
// these vectors, so equality here means the same bytes written.
TBytes Saved(const TfrReport& Report) {
  TMemoryStream stream;
  Report.SaveToStream(stream);
  return TBytes(stream.Memory(), stream.Memory() + stream.Size());
}

// An empty vector writes nothing, so the engine reads an empty stream. The position goes back to
// the start before reading because the bytes were just written there. The result is the engine's
// own success flag.
bool Load(TfrReport& Report, const TBytes& Bytes) {
  TMemoryStream stream;
  if (!Bytes.empty()) stream.WriteBuffer(Bytes.data(), int(Bytes.size()));
  stream.SetPosition(0);
  return Report.LoadFromStream(stream);
}

// A file's bytes through the engine's reader and writer: what a template holds as the engine
// writes it.
TBytes Resaved(const TBytes& Bytes) {
  // The reference the source route must match: a plain load and save with no source step in
  // between. If the engine cannot read the bytes, the EXPECT fails the test, but this still
  // returns what the unloaded report saves.
  TfrReport report(nullptr);
  EXPECT_TRUE(Load(report, Bytes));
  return Saved(report);
}

// The engine state is reset before and after each test so that settings one test leaves do not
// reach the next. Dialogs records any message the engine raises instead of showing it.
class TemplateSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { frResetState(); }
  void TearDown() override { frResetState(); }

  // The template's dump compiled and written again.
  TBytes ThroughSource(const TBytes& Bytes) {
    // Loads the bytes, dumps them as source under the root name "Template", compiles that into a
    // fresh report and saves it. Callers compare the result with Resaved rather than with the
    // input, because the engine may write a file differently from how it was first written.
    TfrReport loaded(nullptr);
    EXPECT_TRUE(Load(loaded, Bytes));
    const String source = TemplateSource(loaded, "Template");
    TfrReport compiled(nullptr);
    CompileTemplateSource(source, compiled);
    // The compiled report must dump to the very text it came from, so dumping and compiling again
    // yields no further change.
    EXPECT_EQ(TemplateSource(compiled, "Template"), source);
    return Saved(compiled);
  }

  TScriptedDialogsScope Dialogs;
};

// Checks each .frt source both ways. It must compile to the bytes of the .frf the build placed
// under its stem, and loading those bytes and dumping them under the same name must give back the
// source text exactly.
TEST_F(TemplateSourceTest, EveryTemplateSourceIsItsOwnDumpAndTheFileTheBuildPlaced) {
  int templates = 0;
  for (const auto& entry : fs::directory_iterator(QUORIN_TEMPLATE_SOURCES)) {
    if (entry.path().extension() != ".frt") continue;
    ++templates;
    const String name = entry.path().stem().string();
    const std::string source = FileText(entry.path());
    TfrReport report(nullptr);
    CompileTemplateSource(source, report);
    const TBytes bytes = Saved(report);
    // If the built file is missing, FileText yields an empty string, so the comparison fails and
    // reports the path.
    const fs::path built = fs::path(QUORIN_REPORT_DIR) / (name + ".frf");
    const std::string file = FileText(built);
    EXPECT_EQ(TBytes(file.begin(), file.end()), bytes) << built;
    TfrReport loaded(nullptr);
    ASSERT_TRUE(Load(loaded, bytes)) << name;
    EXPECT_EQ(TemplateSource(loaded, name), source) << name;
  }
  // The count keeps a missing or empty source folder from passing with no check run.
  EXPECT_EQ(templates, 10);
  // Neither compiling nor loading any template may raise a message dialog.
  EXPECT_TRUE(Dialogs->Messages.empty());
}

// A template with a value of every kind: two pages (a landscape custom paper, a dialog page), the
// dictionary, bands of several kinds with stacked and placed tops, objects inside and outside
// bands, a cross band, a picture, a line, a sub-report, names that are no identifiers, flags
// without names, highlights, formats and scripts.
TBytes FullTemplate() {
  TfrReport report(nullptr);
  // The dump test expects this to be written as TwoPass = True.
  report.SetTwoPass(0xFFFF);
  report.SetUseDefaultPrinter(7);
  // The leading space makes the name no identifier, and the dump writes it quoted as ' 学生'.
  report.Dictionary().Variables.SetVariable(" 学生", "");
  report.Dictionary().Variables.SetVariable("总数", "[COUNT(MasterData1)]");
  report.Dictionary().FieldAliases.SetVariable("dbsPrint", "学生");
  TfrPage& page = report.Pages().Add();
  // The custom paper is wider than it is tall; the expected dump gives its sizes and poLandscape.
  page.ChangePaper(frCustomPaper, 2500, 1800, 1, frDefaultBin);
  page.LeftMargin = page.TopMargin = 40;
  page.Script.SetText("begin\r\n  x := 1;\r\nend");
  // Names and places a view, then appends it to the page. The order of appending is the order the
  // dump walks, and that order decides which band encloses an object.
  auto add = [&page](std::unique_ptr<TfrView> view, const String& name, TRect bounds) -> TfrView& {
    view->Name = name;
    view->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    page.Objects.push_back(std::move(view));
    return *page.Objects.back();
  };
  auto band = [&](TfrBandType type, const String& name, TRect bounds) -> TfrBandView& {
    auto view = std::make_unique<TfrBandView>();
    view->SetBandType(type);
    return static_cast<TfrBandView&>(add(std::move(view), name, bounds));
  };
  band(btReportTitle, "Title1", Bounds(0, 40, page.PrnInfo.PageWidth, 60));
  // Top 50 lies inside Title1, which runs from 40 to 100, so the dump nests the memo in that band
  // and writes Top = 10 (50 − 40).
  TfrMemoView& title = static_cast<TfrMemoView&>(add(std::make_unique<TfrMemoView>(), "标题", Bounds(40, 50, 300, 30)));
  title.Memo.SetText("成绩表\r\n第二行");
  title.Font.SetName("黑体");
  title.Font.SetStyle(fsBold | fsUnderline);
  title.Alignment = frtaJustify | frtaMiddle;
  // The expected dump writes the whole value as the number 16385 rather than as a set, since one
  // bit has no name.
  title.Flags = uint16_t(flStretched | 0x4000);  // a bit no name covers
  // The expected Flags list also holds flBandOnFirstPage and flBandOnLastPage, so a new band
  // already carries those two and |= keeps them.
  TfrBandView& data = band(btMasterData, "MasterData1", Bounds(0, 130, 500, 24));
  // On a band the dump spells this as DataSource = 'dbsPrint'.
  data.DisplayFormatText = "dbsPrint";
  data.Flags |= flBandRepeatHeader;
  data.Memo.SetText("if [x] > 1 then Visible := False");
  data.Columns = 2;
  TfrMemoView& cell = static_cast<TfrMemoView&>(add(std::make_unique<TfrMemoView>(), "", Bounds(40, 130, 80, 24)));
  cell.Memo.SetText("[Fd_Score]");
  // The dump writes the packed code by its parts: Format.Category = fcNumber, Subtype = 2,
  // Decimals = 1.
  cell.DisplayFormatCode = 0x01020100 | '.';
  cell.DisplayFormatText = "#,##0.00";
  cell.HighlightCondition = "[Fd_Score] < 60";
  // The expected dump spells these as Highlight.Style = [fsItalic] and Highlight.FontColor =
  // clRed.
  cell.HighlightStyle = 1;
  cell.HighlightFontColor = 0x0000FF;
  cell.FrameTyp = frftLeft | frftBottom;
  cell.FrameWidth = 1.5;
  // The dump writes this frame style as psDashDot and this fill as clBtnFace.
  cell.FrameStyle = frsDashDot;
  cell.FillColor = TColor(0x8000000F);
  cell.Script.SetText("Memo1.Visible := True");
  cell.Visible = false;
  cell.GapX = 4;
  cell.Tag = "分数";
  cell.BandAlign = baRight;
  auto picture = std::make_unique<TfrPictureView>();
  // A 2×2 bitmap with one red pixel, small enough that its bytes can be written in the dump as hex
  // inside braces.
  TBitmap bitmap(2, 2);
  bitmap.Canvas()->SetPixel(1, 1, clRed);
  picture->Picture.SetGraphic(&bitmap);
  picture->BlobType = btICO;
  // The data band runs from 130 to 154, so the picture nests in it with Top = 10.
  add(std::move(picture), "Picture1", Bounds(200, 140, 20, 10));  // on the data band
  add(std::make_unique<TfrLineView>(), "Line1", Bounds(40, 400, 300, 0));  // on no band
  auto group = std::make_unique<TfrBandView>();
  group->SetBandType(btGroupHeader);
  // On a group header the dump writes this text as Condition.
  group->DisplayFormatText = "[Fd_Class]";
  add(std::move(group), "GroupHeader1", Bounds(0, 420, 700, 20));
  // Added between the group header and the sub-report, so in the dump it closes the group header's
  // objects.
  band(btCrossData, "CrossData1", Bounds(600, 0, 80, 700)).DisplayFormatText = "dbsCross";
  auto sub = std::make_unique<TfrSubReportView>();
  // Index 1 is the dialog page added next, the report's second page.
  sub->SubPage = 1;
  add(std::move(sub), "SubReport1", Bounds(40, 425, 100, 10));
  TfrPage& dialog = report.Pages().Add();
  dialog.Type = ptDialog;
  dialog.Name = "对话框";
  dialog.Caption = "选择";
  dialog.FormWidth = 200;
  return Saved(report);
}

// The full template and every corpus file that loads must give the same bytes by the source route
// as by a plain reload. Files the engine cannot read are gathered by name instead of failing the
// test.
TEST_F(TemplateSourceTest, AnyTemplateTheEngineReadsDumpsAndCompilesToTheSameBytes) {
  const TBytes full = FullTemplate();
  EXPECT_EQ(ThroughSource(full), Resaved(full));
  std::set<std::string> unread;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(QUORIN_TEMPLATE_CORPUS)) {
    const std::string text = FileText(entry.path());
    const TBytes bytes(text.begin(), text.end());
    TfrReport probe(nullptr);
    if (!Load(probe, bytes)) {
      unread.insert(entry.path().filename().string());
      continue;
    }
    // Clears what earlier files recorded, so the record holds only this file's dialogs.
    Dialogs->Messages.clear();
    EXPECT_EQ(ThroughSource(bytes), Resaved(bytes)) << entry.path();
    ++files;
  }
  // Exactly these two files may be unreadable; any other unreadable file, or one of these becoming
  // readable, fails here.
  EXPECT_EQ(unread, (std::set<std::string>{"zeros-5.frf", "zeros.frf"})) << "the seeds that hold no template";
  EXPECT_EQ(files, 13) << "the program's ten templates and three of older versions and plug-ins";
}

// What the source of the full template says of its places, names and values.
TEST_F(TemplateSourceTest, TheDumpNestsObjectsInTheirBandsAndSpellsValuesByName) {
  TfrReport report(nullptr);
  ASSERT_TRUE(Load(report, FullTemplate()));
  // Dumped under the name "Full", so the root line reads object Full: TfrReport.
  const String source = TemplateSource(report, "Full");
  // Each fragment is looked up as a substring of the whole dump; on failure both the fragment and
  // the dump are printed.
  for (const char* expected : {
           "object Full: TfrReport\n  UseDefaultPrinter = 7\n  TwoPass = True\n",
           "    Paper = 256\n    PaperWidth = 2500\n    PaperHeight = 1800\n    Orientation = poLandscape\n",
           // The title band stands at the top margin and spans the page: neither is written.
           "    object Title1: TfrBandView\n      BandType = btReportTitle\n      Height = 60\n"
           "      object TfrMemoView\n        Name = '标题'\n        Left = 40\n        Top = 10\n",
           "        Flags = 16385\n",
           "        Font.Style = [fsBold, fsUnderline]\n",
           "        Alignment = [frtaJustify, frtaMiddle]\n",
           "      Top = 130\n      Width = 500\n      Height = 24\n"
           "      Flags = [flBandOnFirstPage, flBandOnLastPage, flBandRepeatHeader]\n",
           "      DataSource = 'dbsPrint'\n",
           "        Format.Category = fcNumber\n        Format.Subtype = 2\n        Format.Decimals = 1\n",
           "        FrameStyle = psDashDot\n        FillColor = clBtnFace\n",
           "        Highlight.Style = [fsItalic]\n        Highlight.FontColor = clRed\n",
           "      object Picture1: TfrPictureView\n        Left = 200\n        Top = 10\n",
           "        BlobType = btICO\n        Picture = {\n          01424D",
           // After the line, which lies on no band, objects are placed on the page again.
           "    object Line1: TfrLineView\n      Left = 40\n      Top = 400\n",
           "      BandType = btGroupHeader\n      Top = 420\n      Width = 700\n      Height = 20\n"
           "      Condition = '[Fd_Class]'\n",
           // The cross band ends the group header's objects: the sub-report after it is on the page.
           "    object SubReport1: TfrSubReportView\n      Left = 40\n      Top = 425\n",
           "      BandType = btCrossData\n      Left = 600\n",
           "  object TfrPage\n    Name = '对话框'\n",
           "    PageType = ptDialog\n",
           "  Variables = <\n    item\n      Name = ' 学生'\n      Value = ''\n    end",
       })
    EXPECT_NE(source.find(expected), String::npos) << expected << "\n---\n" << source;
}

TEST_F(TemplateSourceTest, BandsStackUnderEachOtherAndHoldTheirObjects) {
  TfrReport report(nullptr);
  // The two bands give no Top and no Width, so the compiler places and sizes them.
  CompileTemplateSource("object R: TfrReport\n"
                        "  object Page1: TfrPage\n"
                        "    TopMargin = 30\n"
                        "    object Title: TfrBandView\n"
                        "      BandType = btReportTitle\n"
                        "      Height = 50\n"
                        "      object mmA: TfrMemoView\n"
                        "        Top = 49\n"
                        "      end\n"
                        "    end\n"
                        "    object Data: TfrBandView\n"
                        "      BandType = btMasterData\n"
                        "      Height = 20\n"
                        "      object mmB: TfrMemoView\n"
                        "        Left = 5\n"
                        "      end\n"
                        "    end\n"
                        "  end\n"
                        "end\n",
                        report);
  TfrPage& page = report.Pages().Pages(0);
  const auto place = [&](const char* name) {
    const TfrView* view = page.FindObject(name);
    return std::make_pair(view->Top, view->Width);
  };
  // Title sits at the top margin, 30, and spans the page width.
  EXPECT_EQ(place("Title"), std::make_pair(30, page.PrnInfo.PageWidth));
  // mmA's Top is relative to its band, so it lands at 30 + 49 = 79. It stays inside the 50-high
  // band, because 49 < 50.
  EXPECT_EQ(place("mmA").first, 79);
  // Stacked bands leave a gap, so that no object lies on the edge of two.
  EXPECT_EQ(place("Data"), std::make_pair(88, page.PrnInfo.PageWidth));
  // mmB gives no Top, so it sits at its band's top, 88.
  EXPECT_EQ(place("mmB").first, 88);
}

TEST_F(TemplateSourceTest, FaultsOfASourceNameTheirLine) {
  const struct {
    const char* Body;  // the lines of Page1 after its first
    int Line;
    const char* Message;
  } cases[] = {
      {"    object X: TfrChartView\n    end\n", 3, "Unknown report object class TfrChartView"},
      {"    object X: TfrMemoView\n      Colour = 1\n    end\n", 4, "TfrMemoView has no property Colour"},
      {"    object X: TfrMemoView\n      Left = 'a'\n    end\n", 4, "A whole number expected"},
      {"    object X: TfrMemoView\n      Flags = [flWide]\n    end\n", 4, "Unknown set element flWide"},
      {"    object X: TfrMemoView\n      Visible = Yes\n    end\n", 4, "True or False expected"},
      {"    object X: TfrMemoView\n      Font.Color = clTeal2\n    end\n", 4, "Unknown colour clTeal2"},
      {"    object X: TfrMemoView\n      GapX = 99999999999\n    end\n", 4, "Number out of range"},
      {"    object B: TfrBandView\n      Height = 20\n      object X: TfrMemoView\n        Top = 20\n"
       "      end\n    end\n",
       5, "The top of X lies outside its band"},
      {"    object B: TfrBandView\n      object C: TfrBandView\n      end\n    end\n", 4,
       "A band cannot lie inside another band"},
      {"    object X: TfrMemoView\n      object Y: TfrMemoView\n      end\n    end\n", 3,
       "Only a band holds other objects"},
      {"    object B: TfrBandView\n      Height = 20\n      object X: TfrMemoView\n        Top = 10\n      end\n"
       "    end\n    object C: TfrBandView\n      BandType = btMasterData\n      Top = 10\n    end\n",
       5, "The top of X lies on another band too"},
      {"    object X: TfrMemoView\n      Tag = 'abc\n    end\n", 4, "Unterminated string"},
  };
  for (const auto& c : cases) {
    const String text = String("object R: TfrReport\n  object Page1: TfrPage\n") + c.Body + "  end\nend\n";
    TfrReport report(nullptr);
    try {
      CompileTemplateSource(text, report);
      // Reached only if compiling threw nothing. An exception of another type leaves the test as
      // an error.
      ADD_FAILURE() << "compiled: " << c.Body;
    } catch (const ELayoutError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.Body;
      // The expected text need only occur within the message.
      EXPECT_NE(e.Message().find(c.Message), String::npos) << e.Message();
    }
  }
  TfrReport report(nullptr);
  // These two roots throw with no check of line or message: a root that is not a report, and a
  // memo where a page belongs.
  EXPECT_THROW(CompileTemplateSource("object R: TForm\nend\n", report), ELayoutError);
  EXPECT_THROW(CompileTemplateSource("object R: TfrReport\n  object P: TfrMemoView\n  end\nend\n", report),
               ELayoutError);
}

}  // namespace
