// The small windows: the splash window with its picture, the about box, the progress window with
// work run under it, and the performance input box. Each window is also rendered to a PNG file for a look.
#include "AppTestKit.h"
#include "app/windows/About.h"
#include "app/data/KvScore.h"
#include "app/kits/InputAchieve.h"
#include "app/windows/ProgressTask.h"
#include "app/windows/Splash.h"
#include "controls/Image.h"
#include "fixtures/CardsFixture.h"

namespace {

using SmallWindowsTest = TAppTest;

// The window is shown, updated and pumped before any check, so that it exists on screen and has
// painted; the pixel reads below depend on the drawn picture.
TEST_F(SmallWindowsTest, TheSplashIsABorderlessCentredPictureWithTheVersionOverIt) {
  TComponentPtr<TfmSplash> splash(TCustomForm::Create<TfmSplash>(Application));
  splash->Show();
  splash->Update();
  Pump();
  EXPECT_EQ(splash->BorderStyle(), bsNone);
  EXPECT_EQ(splash->ClientWidth(), 432);
  EXPECT_EQ(splash->ClientHeight(), 295);
  // The expected position centres the whole window in a 1024 by 768 area; with no border the
  // window is as wide as its client, so Left should be (1024 - 432) / 2 = 296.
  EXPECT_EQ(splash->Left(), (1024 - splash->Width()) / 2);
  EXPECT_EQ(splash->Top(), (768 - splash->Height()) / 2);
  auto* picture = dynamic_cast<TImage*>(splash->FindComponent("imgSplash"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Picture()->Graphic()->ClassName(), "TJPEGImage");
  EXPECT_EQ(picture->Picture()->Width(), 432);
  // The picture covers the whole client area, so the pixel probes below land on the picture and
  // not on the form's background.
  EXPECT_EQ(picture->BoundsRect(), splash->ClientRect());
  auto* version = dynamic_cast<TLabel*>(splash->FindComponent("lbVersion"));
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->Caption(), "Version 2.0.0.3");
  EXPECT_TRUE(version->Transparent());
  // Sky above, field below: the picture was decoded and drawn.
  const TColor sky = WindowPixel(splash->Handle(), 400, 5);
  // Only the balance of colour channels is compared, not exact colours: blue beats red at the top
  // point and green beats red at the lower one.
  const TColor field = WindowPixel(splash->Handle(), 200, 225);
  EXPECT_GT(GetBValue(sky), GetRValue(sky));
  EXPECT_GT(GetGValue(field), GetRValue(field));
  RenderWindowToPng(splash->Handle(), "splash.png");
}

// The box is stored in the global AboutBox, which the form itself must clear when it frees itself;
// the last check depends on that.
TEST_F(SmallWindowsTest, TheAboutBoxShowsTheVersionTurnsItsLinksRedUnderTheMouseAndFreesItselfWhenClosed) {
  AboutBox = TCustomForm::Create<TAboutBox>(Application);
  auto* site = dynamic_cast<TLabel*>(AboutBox->FindComponent("lbWebSite"));
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(AboutBox->Caption(), "版本信息");
  EXPECT_EQ(dynamic_cast<TLabel*>(AboutBox->FindComponent("lbVersion"))->Caption(), "2.0.3");
  EXPECT_EQ(dynamic_cast<TLabel*>(AboutBox->FindComponent("lbProduct"))->Caption(), "Quorin");
  EXPECT_EQ(site->Font()->Color(), clBlue);
  // The callback is registered before ShowModal, which does not return until the Enter below
  // closes the box; it runs while the modal loop waits.
  TestClock().OnWait([&] {
    MouseMove(site, {4, 4});
    Pump();
    EXPECT_EQ(site->Font()->Color(), clRed);
    // The second move lands on the form outside the label, which must bring the link back to blue.
    MouseMove(AboutBox, {4, 4});
    Pump();
    EXPECT_EQ(site->Font()->Color(), clBlue);
    RenderWindowToPng(AboutBox->Handle(), "about.png");
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(AboutBox->ShowModal(), mrOk);
  Pump();
  // The check follows a Pump, so a free that waits on queued messages after the modal loop ends is
  // counted too.
  EXPECT_EQ(AboutBox, nullptr);
}

// TComponentPtr owns the window and frees it when the test ends; the self-freeing case is tested
// separately without it.
TEST_F(SmallWindowsTest, TheProgressBarStopsAtItsMaximumAndANewTaskStartsAtZero) {
  TComponentPtr<TProgressTask> progress(TCustomForm::Create<TProgressTask>(Application));
  progress->Show();
  EXPECT_EQ(GetWindowLong(progress->Handle(), GWL_STYLE) & WS_SYSMENU, 0);  // no close button
  EXPECT_EQ(progress->lbText->Caption(), "");
  progress->SetTask("统计班级成绩", 3);
  // Five steps on a maximum of 3 must leave the bar at 3: each step past the maximum is dropped.
  for (int i = 0; i < 5; ++i) progress->StepIt();
  EXPECT_EQ(progress->lbText->Caption(), "统计班级成绩");
  EXPECT_EQ(progress->pbFinished->Position(), 3);
  // With a maximum of 0 a step cannot move the bar, so its position stays 0.
  progress->SetTask("统计年级成绩", 0);
  progress->StepIt();
  EXPECT_EQ(progress->pbFinished->Position(), 0);
  progress->SetTask("统计学校成绩", 10);
  progress->StepIt();
  Pump();
  RenderWindowToPng(progress->Handle(), "progress.png");
  progress->Hide();
  // Hiding and showing again clears the caption and the bar, even though the last task left
  // position 1 of 10.
  progress->Show();  // shown again: a fresh start
  EXPECT_EQ(progress->lbText->Caption(), "");
  EXPECT_EQ(progress->pbFinished->Position(), 0);
}

// The window is held by a raw pointer on purpose: only the form can free itself here, and the
// OnDestroy flag is the evidence that it did.
TEST_F(SmallWindowsTest, AClosedProgressWindowFreesItself) {
  auto* progress = TCustomForm::Create<TProgressTask>(Application);
  bool freed = false;
  progress->OnDestroy = [&](TObject*) { freed = true; };
  progress->Show();
  progress->Close();
  Pump();
  EXPECT_TRUE(freed);
}

// Work run under a progress window, the statistics run of the class report on the small school.
class ProgressRunTest : public TAppTest {
 protected:
  // Db is declared before Cards, so it is built first and the connection Cards is given already
  // exists.
  DataFixture Db{std::vector<std::filesystem::path>{StatisticsSchoolScript()}};
  TCardBuilder Cards{*Db.Connection()};
};

// Tells the window and a record the same steps.
class TToldTwice : public TTaskProgress {
 public:
  // Both targets are held by reference and are not owned, so each must outlive this object; every
  // call goes to First before Second.
  TToldTwice(TTaskProgress& First, TTaskProgress& Second) : FFirst(First), FSecond(Second) {}
  void SetTask(const String& Text, int Max) override {
    FFirst.SetTask(Text, Max);
    FSecond.SetTask(Text, Max);
  }
  void StepBy(int Count) override {
    FFirst.StepBy(Count);
    FSecond.StepBy(Count);
  }

 private:
  TTaskProgress& FFirst;
  TTaskProgress& FSecond;
};

// The window paints each task and each move of its bar at once, so that it shows every step the
// work tells.
TEST_F(ProgressRunTest, RunsWorkUnderTheHourglassInAWindowThatShowsEveryStepAndIsFreedAfterwards) {
  TProgressTask* shown = nullptr;
  std::vector<TShownStep> painted;
  TRecordedProgress told;
  RunProgressTask([&](TProgressTask* Progress) {
    shown = Progress;
    EXPECT_TRUE(Progress->Visible());
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Progress->OnPaint = [&](TObject*) {
      const TShownStep now = {Progress->lbText->Caption(), Progress->pbFinished->Max(),
                              {Progress->pbFinished->Position()}};
      // Paints are folded into steps: a new step starts when the text or the maximum changes,
      // otherwise a differing position is appended. For example, paints (A,3,0), (A,3,0), (A,3,1)
      // give one step {A, 3, {0, 1}}.
      if (painted.empty() || painted.back().Text != now.Text || painted.back().Max != now.Max)
        painted.push_back(now);
      else if (painted.back().Positions.back() != now.Positions[0])
        painted.back().Positions.push_back(now.Positions[0]);
    };
    // The window receives each call before the record, so every step the record holds has already
    // been painted.
    TToldTwice both(*Progress, told);
    Cards.SumClasses(&both);
  });
  // Equality means the window painted once for every task and every position the work reported, in
  // the same order.
  EXPECT_EQ(painted, told.Steps());
  EXPECT_EQ(told.Steps().size(), 13u);
  EXPECT_NE(shown, nullptr);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  // shown is only compared, never dereferenced: the window has already been freed when the run
  // returns.
  for (int i = 0; i < Screen->FormCount(); ++i) EXPECT_NE(Screen->Forms(i), shown);
}

TEST_F(ProgressRunTest, AFailedRunFreesTheWindowAndRestoresTheCursor) {
  // The extra item row makes SumSchool fail with EDatabaseError inside the run.
  Db.Connection()->Execute("INSERT INTO Tb_UptoProg (Fd_ProgNo, Fd_ProgName, Fd_Nutric, Fd_ProgType, Fd_FenField)"
                           " VALUES ('U99', '新项目', '米', 5, 'F_U99')");
  // The form count is taken before the run, so equality afterwards shows that the window was freed
  // despite the exception.
  const int forms = Screen->FormCount();
  EXPECT_THROW(RunProgressTask([&](TProgressTask* Progress) { Cards.SumSchool(Progress); }), EDatabaseError);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(Screen->FormCount(), forms);
}

// Error holds the text that ReadValue must return, with an empty text meaning the entry is
// accepted; Value is what the box holds afterwards, 0 after a refusal.
struct TInputCase {
  bool Time;
  const char* Numeric;
  const char* Minute;
  const char* Second;
  const char* Hundredths;
  const char* Error;
  double Value;
};

TEST_F(SmallWindowsTest, TheInputBoxReadsANumberOrATimeAndRefusesWhatItCannotRead) {
  // The hundredths text is read as the digits after the point: "5" gives 1:05.5 = 65.5 and "05"
  // gives 65.05. In time mode, a missing seconds or hundredths box asks for a score. The largest
  // number accepted here is 2147483.647; one thousandth more is refused.
  const TInputCase cases[] = {
      {false, "12.5", "", "", "", "", 12.5},
      {false, "", "", "", "", "请输入成绩", 0},
      {false, "1.2.3", "", "", "", "输入的成绩错误。", 0},
      {false, ".", "", "", "", "输入的成绩错误。", 0},
      {false, "2147483.647", "", "", "", "", 2147483.647},
      {false, "2147483.648", "", "", "", "输入的成绩错误。", 0},
      {false, "99999999999999999999", "", "", "", "输入的成绩错误。", 0},
      {false, "-3", "", "", "", "输入的成绩错误。", 0},
      {true, "", "1", "5", "5", "", 65.5},
      {true, "", "1", "5", "05", "", 65.05},
      {true, "", "", "12", "50", "", 12.5},
      {true, "", "3", "", "5", "请输入成绩", 0},
      {true, "", "3", "5", "", "请输入成绩", 0},
      {true, "", "99999999999", "0", "0", "输入的成绩错误。", 0},
      {true, "", "40000", "0", "0", "输入的成绩错误。", 0},
      {true, "", "1", "5x", "0", "输入的成绩错误。", 0},
      // A minute holds 59 seconds: more are refused, never carried into the minutes.
      {true, "", "", "59", "99", "", 59.99},
      {true, "", "3", "75", "00", SecondsOverMinuteText, 0},
      {true, "", "", "60", "00", SecondsOverMinuteText, 0},
  };
  for (const auto& c : cases) {
    // A fresh box is made for each case, so no text or mode carries over from the previous one.
    TComponentPtr<TfmInputAchieveBox> box(TCustomForm::Create<TfmInputAchieveBox>(Application));
    box->SetTimeMode(c.Time);
    box->edtNumeric->SetText(c.Numeric);
    box->edtMinute->SetText(c.Minute);
    box->edtSecond->SetText(c.Second);
    box->edtMillion->SetText(c.Hundredths);
    // The streamed texts print the inputs as minutes'seconds"hundredths, so a failing case names
    // itself.
    EXPECT_EQ(box->ReadValue(), c.Error) << c.Numeric << c.Minute << "'" << c.Second << "\"" << c.Hundredths;
    EXPECT_DOUBLE_EQ(box->Value(), c.Value) << c.Numeric << c.Minute << "'" << c.Second;
  }
}

// Typed as a user would: the filter drops what is not a digit, a failed entry is reported and
// the box stays open, and OK comes only with a value read.
TEST_F(SmallWindowsTest, InputAchieveStaysOpenOnAFailedEntryAndAnswersOkOnlyWithAValue) {
  // The scope records the program's messages instead of showing them, and the test inspects them
  // through dialogs.
  TScriptedDialogsScope dialogs;
  TfmInputAchieveBox* box = nullptr;
  TestClock().OnWait([&] {
    box = dynamic_cast<TfmInputAchieveBox*>(Screen->ActiveForm());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->TimeMode());
    for (TEdit* edit : {box->edtMinute, box->edtSecond, box->edtMillion}) EXPECT_EQ(edit->Alignment(), taRightJustify);
    // Enter in each time box moves on, from the hundredths to OK, which the next Enter presses.
    TypeText("9a9999999999");  // minutes
    PressKey(VK_RETURN);
    // The point is dropped, so the seconds box holds "5".
    TypeText("5.");  // seconds
    PressKey(VK_RETURN);
    TypeText("05");
    Pump();
    EXPECT_EQ(box->ActiveControl(), box->edtMillion);
    RenderWindowToPng(box->Handle(), "input.png");
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(box->ActiveControl(), box->btnOk);
    // No message may appear before OK is pressed; checking happens only on OK.
    EXPECT_TRUE(dialogs->Messages.empty());
    // Enter on OK tries the entry with 99999999999 minutes, which is refused; the box must stay
    // open for the second callback.
    PressKey(VK_RETURN);
  });
  TestClock().OnWait([&] {
    EXPECT_TRUE(box->Visible());
    EXPECT_EQ(box->edtMinute->Text(), "99999999999");
    EXPECT_EQ(box->edtSecond->Text(), "5");
    // With one minute the entry reads 1:05.05 = 65.05, which OK accepts.
    box->edtMinute->SetText("1");
    Click(box->btnOk, {5, 5});
  });
  double value = -1;
  EXPECT_EQ(InputAchieve(true, value), mrOk);
  EXPECT_DOUBLE_EQ(value, 65.05);
  // Only the refused minutes produced a message in the first dialog.
  EXPECT_EQ(MessageTexts(*dialogs), (std::vector<String>{"输入的成绩错误。"}));

  TestClock().OnWait([&] {
    PressKey(VK_RETURN);  // from the number box to OK
    // In number mode an empty box is refused on OK, and the refusal message is the last one
    // recorded.
    PressKey(VK_RETURN);  // nothing typed: OK is refused
  });
  TestClock().OnWait([&] { PressKey(VK_ESCAPE); });
  value = 7;
  EXPECT_EQ(InputAchieve(false, value), mrCancel);
  // Cancel leaves the caller's value as it was.
  EXPECT_EQ(value, 7);
  EXPECT_EQ(MessageTexts(*dialogs).back(), "请输入成绩");
}

}  // namespace
