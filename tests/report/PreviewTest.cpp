// The preview: pages laid out at a zoom (centred, in rows, two per row), turned by keys and by the
// application's calls, searched with F3 going on, the page-editing and window-only buttons, pages
// out of view giving up their drawing, clicks on objects, and pictures of the window.
#include "BuildTestKit.h"
#include "report/FR_Preview.h"
#include "report/FR_Toolbar.h"
#include "rtl/Convert.h"
#include "rtl/Files.h"
#include "support/FormFixture.h"
#include "support/PdfReader.h"
#include "support/TempDir.h"

namespace {

// Three pages 794 units wide (a custom paper of 220.1 by 297 millimetres) in an embedded preview
// whose page box is 1000 by 700 pixels.
class PreviewTest : public TBuildTestOf<TControlsTest> {
 protected:
  void SetUp() override {
    TBuildTestOf<TControlsTest>::SetUp();
    // The last zoom chosen carries over to the next preview, as the first layout test checks at
    // its end, so it is reset here so that every test starts at 100%.
    frLastZoom() = TfrLastZoom();
    const char* texts[][2] = {{"STUDENT ZHANG A", "ZHANG B"}, {"李四", "王五"}, {"xx Zhang yy", "end"}};
    for (int i = 0; i < 3; ++i) {
      // The paper width is given in tenths of a millimetre; the assertion below pins the printable
      // width at 794 units, on which all the layout numbers in these tests rest.
      Page(i).ChangePaper(frCustomPaper, 2201, 2970, 0, frDefaultBin);
      Band(btReportTitle, 20, 200, "Title" + IntToStr(i), String(), i);
      Memo("mmA" + IntToStr(i), Bounds(40, 40, 300, 24), texts[i][0], i).FrameTyp = frftLeft | frftTop | frftRight | frftBottom;
      Memo("mmB" + IntToStr(i), Bounds(400, 120, 300, 24), texts[i][1], i);
    }
    Report->SetShowProgress(false);
    ASSERT_TRUE(Report->PrepareReport());
    ASSERT_EQ(Report->EMFPages().Pages(0).PrnInfo->PageWidth, 794);
    Form->SetBounds(0, 0, 1000, 700);
    Form->SetBorderStyle(bsNone);
    Preview = Add<TfrPreview>("frpPreview", TRect{0, 0, 1000, 700});
    // With no bevel and no scroll bars the page box keeps the full 1000 pixels, which the next
    // assertions and the centring arithmetic depend on.
    Preview->SetBevelOuter(bvNone);
    Preview->SetScrollBars(ssNone);
    Report->SetPreview(Preview);
    ShowForm();
    // Showing with a preview set hands the pages over to it rather than opening a window of its
    // own.
    Report->ShowPrepared();
    Pump();
    ASSERT_EQ(Box()->ClientWidth(), 1000);
  }
  TfrPreviewForm* Window() { return Preview->Window(); }
  TfrPBox* Box() { return Window()->PBox; }
  TRect Place(int Index) { return Window()->Pages()->Pages(Index).PreviewRect; }
  // FormKeyDown takes the key by reference and sets it to zero when it handles it, so the returned
  // value tells whether the key was consumed.
  WORD Key(WORD Key, TShiftState Shift = 0) {
    Window()->FormKeyDown(Key, Shift);
    return Key;
  }
  TfrPreview* Preview = nullptr;
};

TEST_F(PreviewTest, PagesAreCentredOnePerRowOrSideBySide) {
  ASSERT_EQ(Window()->PageCount(), 3);
  EXPECT_EQ(Report->EMFPages().Count(), 0);  // the preview holds the pages
  // Centred because one page fills the row: (1000 - 794) / 2 = 103, and the second row starts at
  // 10 + 1071 + 10 = 1091.
  EXPECT_EQ(Place(0), Bounds(103, 10, 794, 1071));
  EXPECT_EQ(Place(1), Bounds(103, 1091, 794, 1071));
  EXPECT_EQ(Window()->ZoomBtn->Caption(), "100%");

  Preview->ZoomTo(50);
  // At half size a page is 397 by 536 (1071 * 0.5 = 535.5, rounded up); two fit in a row as 10 +
  // 397 + 10 + 397 + 10 = 824, but a third would not, so page 3 starts a second row at 10 + 536 +
  // 10 = 556.
  EXPECT_EQ(Place(0), Bounds(10, 10, 397, 536));
  EXPECT_EQ(Place(1), Bounds(417, 10, 397, 536));
  EXPECT_EQ(Place(2), Bounds(10, 556, 397, 536));

  Window()->SetZoom(zmTwoPages, 1);
  // Two pages share the width left after three gaps: (1000 - 3 * 10) / (2 * 794).
  EXPECT_DOUBLE_EQ(Window()->Scale(), 970.0 / 1588);
  EXPECT_EQ(Place(1).Top, Place(0).Top);
  EXPECT_EQ(Place(2).Left, 10);
  Preview->FitPageWidth();
  // Page width leaves a gap on each side: 1000 - 20 = 980, and the height follows by the same
  // ratio, 1071 * 980 / 794, about 1321.9, rounded to 1322.
  EXPECT_EQ(Place(0), Bounds(10, 10, 980, 1322));
  Preview->FitWholePage();
  // A whole page fits the height: 700 - 20 = 680.
  EXPECT_EQ(Place(0).Height(), 680);
  EXPECT_EQ(Place(1).Top, Place(0).Bottom + 10);
  // The next preview starts with the zoom chosen last.
  EXPECT_EQ(frLastZoom().Mode, zmWholePage);
}

TEST_F(PreviewTest, KeysAndTheApplicationsCallsTurnPages) {
  std::vector<int> changes;
  Preview->OnPageChanged = [&](TObject*, int page) { changes.push_back(page); };
  EXPECT_EQ(Key(VK_END), VK_END);  // End alone is not handled
  EXPECT_EQ(Preview->Page(), 1);
  EXPECT_EQ(Key(VK_END, ssCtrl), 0);
  EXPECT_EQ(Preview->Page(), 3);
  // Turning to a page scrolls so that its top gap of 10 sits at the top of the view.
  EXPECT_EQ(Window()->VScrollBar->Position(), Place(2).Top - 10);
  EXPECT_EQ(Window()->Label1->Caption(), "页 3/3");
  Key(VK_HOME, ssCtrl);
  EXPECT_EQ(Window()->VScrollBar->Position(), 0);
  EXPECT_EQ(Preview->Page(), 1);
  Key(VK_NEXT);
  // Page Down alone scrolls by 200 without leaving page 1, so it raises no page change.
  EXPECT_EQ(Window()->VScrollBar->Position(), 200);
  Key(VK_NEXT, ssCtrl);
  EXPECT_EQ(Preview->Page(), 2);
  Preview->LastPage();
  Preview->NextPage();  // past the last page: ignored
  EXPECT_EQ(Preview->Page(), 3);
  Preview->PriorPage();
  Preview->FirstPage();
  Preview->PriorPage();
  EXPECT_EQ(Preview->Page(), 1);
  EXPECT_EQ(Preview->AllPages(), 3);
  // Only real changes are reported: Ctrl+End, Ctrl+Home, Ctrl+Page Down, LastPage, PriorPage and
  // FirstPage; the NextPage past the end and the PriorPage before the start add nothing.
  EXPECT_EQ(changes, (std::vector<int>{3, 1, 2, 3, 2, 1}));
}

TEST_F(PreviewTest, FindIgnoresCaseByChoiceAndF3GoesOnToTheEnd) {
  // Matching without case finds both texts on page 1 and the one on page 3, in that order.
  Window()->FindText("zhang", false, false);
  ASSERT_EQ(Preview->Page(), 1);
  const TRect first = Window()->FoundRect();
  EXPECT_FALSE(IsRectEmpty(first));
  Key(VK_F3);
  EXPECT_EQ(Preview->Page(), 1);
  // The second match, "ZHANG B", lies at x = 400 against 40 for the first.
  EXPECT_GT(Window()->FoundRect().Left, first.Left);  // the second text of the page
  Key(VK_F3);
  EXPECT_EQ(Preview->Page(), 3);
  EXPECT_EQ(Window()->VScrollBar->Position(), Place(2).Top - 10);
  EXPECT_FALSE(Window()->FindNext());  // at the end nothing more
  EXPECT_EQ(Preview->Page(), 3);

  Window()->FindText("zhang", true, false);
  // With case kept, "zhang" matches none of the texts, so the found rectangle is left empty.
  EXPECT_EQ(Window()->FoundRect(), TRect());
  Window()->FindText("Zhang", true, false);
  EXPECT_EQ(Preview->Page(), 3);

  // The inverted match shows on screen: white page pixels turn black.
  Preview->FirstPage();
  Window()->FindText("ZHANG B", false, false);
  Pump();
  const TRect found = Window()->FoundRect();
  // Two pixels in from the right and one down lies inside the match but off the text itself, so it
  // shows the inverted white of the page.
  EXPECT_EQ(WindowPixel(Box()->Handle(), found.Right - 2, found.Top + 1), clBlack);
  RenderWindowToPng(Form->Handle(), "preview_found.png");
}

TEST_F(PreviewTest, PagesOutOfViewGiveUpTheirDrawingAndComeBack) {
  Pump();
  const TfrEMFPages& pages = *Window()->Pages();
  // Only page 1 is in view at 100%, so only it has a rebuilt page; page 3 has none until it is
  // scrolled to.
  EXPECT_TRUE(pages.Pages(0).Page != nullptr);
  EXPECT_TRUE(pages.Pages(2).Page == nullptr);
  Preview->LastPage();
  Pump();
  EXPECT_TRUE(pages.Pages(0).Page == nullptr);
  EXPECT_TRUE(pages.Pages(2).Page != nullptr);
  Preview->FirstPage();
  Pump();
  EXPECT_TRUE(pages.Pages(0).Page != nullptr);
}

TEST_F(PreviewTest, ClicksOnObjectsGoToTheReportAndElsewhereChooseThePage) {
  std::vector<String> clicked;
  Report->OnObjectClick = [&](TfrView* view) { clicked.push_back(view->Name); };
  Preview->ZoomTo(50);
  // The page's contents start at its printable offset plus its margin, at half size.
  const TfrPreparedPage& second = Window()->Pages()->Pages(1);
  // Thirty pixels into the content at half size is (60, 60) on the page, inside mmA1 at (40, 40,
  // 300, 24).
  const TRect content = TfrPreviewForm::ContentRect(second, Place(1), 0.5);
  Click(Box(), {content.Left + 30, content.Top + 30});
  Pump();
  EXPECT_EQ(clicked, std::vector<String>{"mmA1"});
  TestClock().Advance(1000);  // not a double click
  // This point is (10, 600) on the page, where no object lies, so the click goes to choosing the
  // page instead of the report.
  Click(Box(), {content.Left + 5, content.Top + 300});
  Pump();
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_EQ(Preview->Page(), 2);
}

TEST_F(PreviewTest, TheEmbeddedToolbarHasNoHelpOrExitAndOnePageCannotBeRemoved) {
  Preview->SetShowToolbar(true);
  EXPECT_EQ(Window()->Toolbar->Parent(), Preview);
  EXPECT_FALSE(Window()->HelpBtn->Visible());
  EXPECT_FALSE(Window()->ExitBtn->Visible());
  EXPECT_TRUE(Window()->ZoomBtn->Visible());
  EXPECT_FALSE(Window()->PageSetupBtn->Visible());
  EXPECT_TRUE(Window()->RemoveItem->Enabled());
  // Deleting from the end first keeps the lower index valid.
  Window()->Pages()->Delete(2);
  Window()->Pages()->Delete(1);
  Window()->ResetView(true);
  EXPECT_FALSE(Window()->RemoveItem->Enabled());
  // The last page cannot be removed, so the count stays at one.
  Window()->RemovePage();
  EXPECT_EQ(Preview->AllPages(), 1);

  // The report's pages come back when the preview lets them go.
  Preview->Disconnect();
  // Only the one page left in the preview comes back.
  EXPECT_EQ(Report->EMFPages().Count(), 1);
}

TEST_F(PreviewTest, APreviewWindowOfItsOwnShowsHelpAndExitAndIsPictured) {
  Report->SetPreview(nullptr);
  Report->SetModalPreview(false);
  Report->SetTitle("学生成绩");
  Preview->Disconnect();
  Report->ShowPrepared();
  TfrPreviewForm* window = nullptr;
  for (int i = 0; i < Report->ComponentCount(); ++i)
    if (auto* w = dynamic_cast<TfrPreviewForm*>(Report->Components(i))) window = w;
  ASSERT_NE(window, nullptr);
  // The window's caption is the report's title with the preview suffix.
  EXPECT_EQ(window->Caption(), "学生成绩 - 预览");
  EXPECT_TRUE(window->HelpBtn->Visible());
  EXPECT_TRUE(window->ExitBtn->Visible());
  window->SetWindowState(wsNormal);
  window->SetBounds(0, 0, 900, 640);
  Pump();
  window->SetZoom(zmPercent, 1);
  Pump();
  RenderWindowToPng(window->Handle(), "preview_100.png");
  window->SetZoom(zmTwoPages, 1);
  Pump();
  RenderWindowToPng(window->Handle(), "preview_two_pages.png");
  WORD escape = VK_ESCAPE;
  window->FormKeyDown(escape, 0);
  Pump();
  // Escape closes a window of its own, which returns the pages to the report.
  EXPECT_EQ(Report->EMFPages().Count(), 3);  // the closed window gave the pages back
}

}  // namespace

namespace {

TEST_F(PreviewTest, SavingOpeningAndPrintingKeepThePagesInThePreview) {
  TempDir dir;
  Dialogs->OnFileDialog = [&](TFileDialogRequest& request) {
    // The save dialog is answered without an extension to show that one is added, while the open
    // dialog is given the full name.
    request.FileName = dir.File(request.Save ? "saved" : "saved.frp");
    return true;
  };
  Preview->SaveToFile();
  EXPECT_EQ(Dialogs->FileRequests.back().Filter, "Report 文件 (*.frp)|*.frp");
  EXPECT_TRUE(FileExists(dir.File("saved.frp")));  // the extension is given
  EXPECT_EQ(Preview->AllPages(), 3);
  // Saving leaves the pages with the preview; the report still holds none.
  EXPECT_EQ(Report->EMFPages().Count(), 0);

  Preview->LastPage();
  Preview->OpenFile();
  EXPECT_EQ(Preview->AllPages(), 3);
  // Opening a file starts again at page 1 even though the last page was shown, and a report read
  // from a file can no longer be rebuilt.
  EXPECT_EQ(Preview->Page(), 1);
  EXPECT_FALSE(Report->CanRebuild());

  // A damaged file is reported, named, and the pages shown stay.
  {
    TFileStream damaged(dir.File("saved.frp"), fmCreate);
    // A nine-byte header that claims five pages: the length check refuses it before any page is
    // read.
    damaged.WriteBuffer("\x18\x00\x00\x00\x00\x05\x00\x00\x00", 9);
  }
  Preview->OpenFile();
  ASSERT_EQ(Dialogs->Messages.size(), 1u);
  // Opened through the preview, the refusal names the file, unlike a read from a stream.
  EXPECT_EQ(Dialogs->Messages[0].Msg,
            "无法打开“" + dir.File("saved.frp") + "”：它记载有 5 页，文件的长度容不下这么多页，报表文件已损坏。");
  EXPECT_EQ(Preview->AllPages(), 3);

  Report->SetShowPrintDialog(false);
  Dialogs->OnFileDialog = [&](TFileDialogRequest& request) {
    request.FileName = dir.File("printed.pdf");
    return true;
  };
  Preview->Print();
  // With the print dialog off, printing goes to the file chosen in the dialog; all three pages
  // reach it.
  EXPECT_EQ(PdfField(PdfInfo(dir.File("printed.pdf"), 1), "Pages"), "3");
  EXPECT_EQ(Preview->AllPages(), 3);
  EXPECT_EQ(Report->EMFPages().Count(), 0);
}

TEST_F(PreviewTest, ShowingWithoutPagesDoesNothing) {
  Preview->Disconnect();
  Report->EMFPages().Clear();
  Report->SetPreview(nullptr);
  const int components = Report->ComponentCount();
  Report->ShowPrepared();
  // No preview window is created as a component of the report when there are no pages to show.
  EXPECT_EQ(Report->ComponentCount(), components);
}

}  // namespace

namespace {

TEST_F(PreviewTest, TheWheelAndADragScrollTheView) {
  Wheel(Box(), {500, 300}, -120);
  Pump();
  // The wheel rolled towards the user (-120) scrolls down.
  EXPECT_EQ(Window()->VScrollBar->Position(), 30);  // one notch: 10 lines, three times when embedded
  MouseDown(Box(), {500, 300});
  MouseMove(Box(), {480, 200});
  MouseUp(Box(), {480, 200});
  Pump();
  // Dragging the page up by 100 pixels scrolls down by the same amount, on top of the 30 from the
  // wheel.
  EXPECT_EQ(Window()->VScrollBar->Position(), 130);
  // The drawing offset is the negated scroll position.
  EXPECT_EQ(Window()->OffsetY(), -130);
}

TEST_F(PreviewTest, PrintingAndExportingFromTheReportBorrowThePreviewsPages) {
  TempDir dir;
  Dialogs->OnFileDialog = [&](TFileDialogRequest& request) {
    request.FileName = dir.File("direct.pdf");
    return true;
  };
  // The range "2-" runs from page 2 to the end, so two of the three pages are printed.
  Report->PrintPrepared("2-", 1, true, ppAll);
  EXPECT_EQ(PdfField(PdfInfo(dir.File("direct.pdf"), 1), "Pages"), "2");
  EXPECT_EQ(Preview->AllPages(), 3);
  EXPECT_EQ(Report->EMFPages().Count(), 0);
  // A print that fails gives the pages back too.
  EXPECT_THROW(Report->PrintPrepared("1;3", 1, true, ppAll), EConvertError);
  EXPECT_EQ(Preview->AllPages(), 3);
  EXPECT_EQ(Report->EMFPages().Count(), 0);
}

}  // namespace

namespace {

TEST_F(PreviewTest, AModalPreviewWindowRunsUntilEscapeAndIsFreed) {
  Preview->Disconnect();
  Report->SetPreview(nullptr);
  auto window = [this]() -> TfrPreviewForm* {
    for (int i = 0; i < Report->ComponentCount(); ++i)
      if (auto* w = dynamic_cast<TfrPreviewForm*>(Report->Components(i))) return w;
    return nullptr;
  };
  bool modal = false;
  // The clock's wait hook runs while the modal loop is waiting, which is the only point at which
  // the open window can be inspected and closed.
  TestClock().OnWait([&] {
    ASSERT_NE(window(), nullptr);
    modal = window()->Modal();
    EXPECT_EQ(window()->PageCount(), 3);
    PressKey(VK_ESCAPE);
  });
  Report->ShowPrepared();
  Pump();
  EXPECT_TRUE(modal);
  // The window is freed on closing, so it is no longer among the report's components.
  EXPECT_EQ(window(), nullptr);
  EXPECT_EQ(Report->EMFPages().Count(), 3);
}

TEST_F(PreviewTest, PageSetupRebuildsOnlyAReportBuiltFromItsTemplate) {
  Dialogs->OnPrinterSetupDialog = [](TPrinterSetupRequest& request) {
    request.Landscape = true;
    return true;
  };
  Window()->PageSetup();
  ASSERT_EQ(Preview->AllPages(), 3);
  EXPECT_EQ(Window()->Pages()->Pages(0).Orientation, 1);
  // Landscape swaps the sides, so a page is laid out 1071 wide.
  EXPECT_EQ(Place(0).Width(), 1071);

  TempDir dir;
  Dialogs->OnFileDialog = [&](TFileDialogRequest& request) {
    request.FileName = dir.File("pages.frp");
    return true;
  };
  Preview->SaveToFile();
  Preview->OpenFile();
  // The dialog now throws if it is asked, proving that PageSetup returns without showing it for
  // pages read from a file.
  Dialogs->OnPrinterSetupDialog = [](TPrinterSetupRequest&) -> bool { throw std::logic_error("not asked"); };
  Window()->PageSetup();  // pages from a file: nothing to rebuild from
  EXPECT_FALSE(Window()->PageSetupBtn->Enabled());
}

}  // namespace

namespace {

TEST_F(PreviewTest, TheMouseOverAnObjectTakesTheReportsCursorAndADoubleClickChoosesThePage) {
  std::vector<String> over;
  Report->OnMouseOverObject = [&](TfrView* view, TCursor& cursor) {
    over.push_back(view->Name);
    cursor = crHandPoint;
  };
  Preview->ZoomTo(50);
  const TRect content = TfrPreviewForm::ContentRect(Window()->Pages()->Pages(0), Place(0), 0.5);
  MouseMove(Box(), {content.Left + 30, content.Top + 30});
  Pump();
  EXPECT_EQ(over, std::vector<String>{"mmA0"});
  EXPECT_EQ(Box()->Cursor(), crHandPoint);
  MouseMove(Box(), {content.Left + 5, content.Top + 400});
  // At (10, 800) on the page there is no object, so the box's cursor returns to the default.
  Pump();
  EXPECT_EQ(Box()->Cursor(), crDefault);

  // A double click on the third page's box makes it the current page.
  DoubleClick(Box(), {Place(2).Left + 20, Place(2).Top + 100});
  Pump();
  EXPECT_EQ(Preview->Page(), 3);
}

}  // namespace
