// The GUI test harness over the window layer and the control library.
#include "support/GuiHarness.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QImage>
#include <QInputMethodEvent>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "controls/Edit.h"
#include "controls/ControlClasses.h"
#include "controls/DragDrop.h"
#include "graphics/Graphic.h"
#include "windows/Focus.h"
#include "windows/Layer_p.h"

namespace {

// A screen larger than the forms of the tests, with a task bar of 30 pixels.
const TRect kScreen{0, 0, 1024, 768};
// The work area stops 30 pixels above the screen's bottom edge (768 - 30 = 738), so the task bar
// lies along the bottom.
const TRect kWorkArea{0, 0, 1024, 738};

// Sets Shift and answers the virtual key that types C. Letter keys use the capital's code, so 'q'
// gives 'Q' (81) without Shift and 'Q' gives 81 with Shift. Digits and a few punctuation keys map
// directly. Anything else, '!' included, gives VK_PROCESSKEY without Shift.
int VirtualKeyOfChar(char32_t C, bool& Shift) {
  Shift = false;
  if (C >= 'a' && C <= 'z') return static_cast<int>(C - 'a' + 'A');
  if (C >= 'A' && C <= 'Z') {
    Shift = true;
    return static_cast<int>(C);
  }
  if (C >= '0' && C <= '9') return static_cast<int>(C);
  switch (C) {
    case ' ': return VK_SPACE;
    case '.': return VK_OEM_PERIOD;
    case ',': return VK_OEM_COMMA;
    case '-': return VK_OEM_MINUS;
    case '\r': return VK_RETURN;
    case '\t': return VK_TAB;
    default: return VK_PROCESSKEY;  // a character typed through an input method
  }
}

// A null receiver delivers the deferred deletes posted to every object, so widgets released with
// deleteLater are freed before the caller goes on.
void FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// Each box is recorded, and Answers is used first in, first out. With Answers {IDYES, IDNO}, the
// first box gets IDYES, the second IDNO and the third IDOK.
int TScriptedMessageBox::Show(HWND, const String& Text, const String& Caption, UINT Flags) {
  Shown.push_back({Text, Caption, Flags});
  if (Answers.empty()) return IDOK;
  const int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

// The second monitor spans x 1024 to 2304 and y 0 to 1024, a 1280 by 1024 screen to the right of
// the first. Its work area leaves the bottom 24 rows free.
std::unique_ptr<TDesktopService> TTwoMonitors::Desktop() {
  return std::make_unique<TFixedDesktop>(
      std::vector<TFixedDesktop::TMonitor>{{kScreen, kWorkArea}, {Rect(1024, 0, 2304, 1024), SecondWorkArea}}, Frame);
}

// Each service is swapped in after its raw pointer is kept, since ownership moves to the layer.
// The previous service is kept for TearDown to put back.
void TGuiTest::SetUp() {
  RegisterControlsClasses();
  InitApplication();
  auto clock = std::make_unique<TTestClock>();
  FClock = clock.get();
  FSavedClock = SetClock(std::move(clock));
  FSavedDesktop = SetDesktop(std::make_unique<TFixedDesktop>(kScreen, kWorkArea));
  auto box = std::make_unique<TScriptedMessageBox>();
  FMessageBox = box.get();
  FSavedMessageBox = SetMessageBoxService(std::move(box));
  auto system = std::make_unique<TRecordingSystemService>();
  FSystem = system.get();
  FSavedSystem = SetSystemService(std::move(system));
  FSavedClipboard = SetClipboardService(std::make_unique<TMemoryClipboard>());
  // A fixed double-click time lets a test place two clicks inside or outside it by moving the test
  // clock.
  SetDoubleClickTime(500);
  // All keys start released, and the cursor starts off the screen, so no window begins under the
  // mouse.
  const uint8_t released[256] = {};
  SetKeyboardState(released);
  SetCursorPos(-100, -100);
}

// Drag and capture end before the application goes. The top-level list is copied because
// DestroyWindow changes it. The queue is then drained and deletes flushed, so nothing reaches the
// next test or the restored services.
void TGuiTest::TearDown() {
  CancelDrag();
  ReleaseCapture();
  DoneApplication();
  for (HWND top : std::vector<HWND>(Windows().TopLevels())) DestroyWindow(top);
  MSG msg;
  while (PeekMessage(msg, HWND(), 0, 0, PM_REMOVE)) {
  }
  FlushDeferredDeletes();
  SetMessageBoxService(std::move(FSavedMessageBox));
  SetSystemService(std::move(FSavedSystem));
  SetClipboardService(std::move(FSavedClipboard));
  SetDesktop(std::move(FSavedDesktop));
  SetClock(std::move(FSavedClock));
}

// Each round handles the queued messages, runs idle processing and flushes deferred deletes, since
// a deletion can post more. Pumping stops after the first round that handled nothing while nothing
// is pending.
void TGuiTest::Pump() {
  for (int round = 0; round < 1000; ++round) {
    MSG msg;
    bool any = false;
    if (Application) {
      while (Application->ProcessMessage(msg)) any = true;
      Application->DoIdle();
    } else {
      while (PeekMessage(msg, HWND(), 0, 0, PM_REMOVE)) {
        any = true;
        TranslateMessage(msg);
        DispatchMessage(msg);
      }
    }
    FlushDeferredDeletes();
    if (!any && !HasPendingMessages()) return;
  }
  // A queue that keeps refilling, such as a handler that reposts each time, fails the test here
  // instead of hanging it.
  FAIL() << "the message queue did not become idle";
}

// The clock calls Pump at each step, so what falls due at one time is handled before the clock
// moves on.
void TGuiTest::Advance(DWORD Milliseconds) { FClock->Advance(Milliseconds, [this] { Pump(); }); }

void TGuiTest::KeyDown(int VirtualKey, const String& Text) { QueueKeyInput(VirtualKey, true, Text); }
void TGuiTest::KeyUp(int VirtualKey) { QueueKeyInput(VirtualKey, false, String()); }

// Modifiers go down in the order Shift, Ctrl, Alt and come up in reverse. With ssCtrl and 'A' the
// order is Ctrl down, A down, A up, Ctrl up.
void TGuiTest::PressKey(int VirtualKey, TShiftState Shift) {
  if (Shift & ssShift) KeyDown(VK_SHIFT);
  if (Shift & ssCtrl) KeyDown(VK_CONTROL);
  if (Shift & ssAlt) KeyDown(VK_MENU);
  KeyDown(VirtualKey);
  KeyUp(VirtualKey);
  if (Shift & ssAlt) KeyUp(VK_MENU);
  if (Shift & ssCtrl) KeyUp(VK_CONTROL);
  if (Shift & ssShift) KeyUp(VK_SHIFT);
}

// UTF-8 text is split into code points, so a multibyte character is one key whose text is that
// character. "Ab" gives Shift down, 65 down with "A", 65 up, Shift up, then 65 down with "b" and
// 65 up. Nothing is pumped.
void TGuiTest::TypeText(const String& Text) {
  for (char32_t c : QString::fromStdString(Text).toStdU32String()) {
    bool shift = false;
    const int vk = VirtualKeyOfChar(c, shift);
    const String text = QString::fromUcs4(&c, 1).toStdString();
    if (shift) KeyDown(VK_SHIFT);
    KeyDown(vk, text);
    KeyUp(vk);
    if (shift) KeyUp(VK_SHIFT);
  }
}

void TGuiTest::Type(const String& Text) {
  TypeText(Text);
  Pump();
}

// The pump after SetFocus lets the focus messages be handled before SelectAll. Delete then removes
// the whole selection.
void TGuiTest::Retype(TCustomEdit* Box, const String& Text) {
  Box->SetFocus();
  Pump();
  Box->SelectAll();
  PressKey(VK_DELETE);
  Type(Text);
}

void TGuiTest::MouseAt(TMouseInput Action, TPoint Screen, int Button, int Delta) {
  QueueMouseInput(Action, Screen, Button, Delta);
}

void TGuiTest::MouseMove(TControl* Control, TPoint Point) { MouseAt(TMouseInput::Move, Control->ClientToScreen(Point)); }

// The pointer moves to the point before the press, so the press lands where the pointer already
// is.
void TGuiTest::MouseDown(TControl* Control, TPoint Point, int Button) {
  MouseAt(TMouseInput::Move, Control->ClientToScreen(Point));
  MouseAt(TMouseInput::Press, Control->ClientToScreen(Point), Button);
}

void TGuiTest::MouseUp(TControl* Control, TPoint Point, int Button) {
  MouseAt(TMouseInput::Release, Control->ClientToScreen(Point), Button);
}

void TGuiTest::Click(TControl* Control, TPoint Point, int Button) {
  MouseDown(Control, Point, Button);
  MouseUp(Control, Point, Button);
}

// Nothing moves the test clock between the two clicks, so they fall within the double-click time
// set in SetUp.
void TGuiTest::DoubleClick(TControl* Control, TPoint Point) {
  Click(Control, Point);
  Click(Control, Point);
}

void TGuiTest::Wheel(TControl* Control, TPoint Point, int Delta) {
  MouseAt(TMouseInput::Wheel, Control->ClientToScreen(Point), 0, Delta);
}

namespace {

// Outside its window region a window shows nothing, as the screen masks it.
void DrawWithChildren(QPainter& Painter, TWindowRecord& Rec, QPoint Origin) {
  // The region clips only the window's own image, because it is restored before the children are
  // drawn. Children are clipped to the parent's client rectangle, and each is placed relative to
  // it. With the client at (4, 24) and a child at (10, 5), the child is drawn at (14, 29).
  Painter.save();
  if (Rec.Region) Painter.setClipRegion(Rec.Region->translated(Origin), Qt::IntersectClip);
  Painter.drawImage(Origin, Rec.Image);
  Painter.restore();
  const QPoint client = Origin + QPoint(Rec.Client.Left, Rec.Client.Top);
  Painter.save();
  Painter.setClipRect(QRect(client, QSize(Rec.Client.Width(), Rec.Client.Height())), Qt::IntersectClip);
  for (HWND h : Rec.Children) {
    TWindowRecord* child = Windows().Find(h);
    if (child && (child->Style & WS_VISIBLE))
      DrawWithChildren(Painter, *child, client + QPoint(child->Bounds.Left, child->Bounds.Top));
  }
  // A native text box paints itself over the window's image, as on the screen.
  if (QWidget* editor = Rec.NativeEditor; editor && editor->isVisibleTo(Rec.Widget.get()))
    editor->render(&Painter, Origin + editor->pos(), QRegion(), QWidget::DrawChildren);
  Painter.restore();
}

}  // namespace

// Without a record or editor, the view keeps Exists false. Text and Password are read from a
// QLineEdit, and only the text from a QPlainTextEdit. Any other editor gives just its width.
TNativeEditorView NativeEditorOf(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  QWidget* editor = rec ? rec->NativeEditor.data() : nullptr;
  TNativeEditorView view;
  if (!editor) return view;
  view.Exists = true;
  view.Width = editor->width();
  if (auto* line = qobject_cast<QLineEdit*>(editor)) {
    view.Text = line->text().toStdString();
    view.Password = line->echoMode() == QLineEdit::Password;
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) {
    view.Text = plain->toPlainText().toStdString();
  }
  return view;
}

// Color passes through ColorToRGB, and a pixel counts only when it equals the result exactly. A
// window without an editor gives 0.
int NativeEditorPixels(HWND Wnd, TColor Color) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || !rec->NativeEditor) return 0;
  const QImage image = rec->NativeEditor->grab().toImage();
  const COLORREF rgb = ColorToRGB(Color);
  const QRgb wanted = qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == wanted;
  return count;
}

// A pixel is dark when its grey level is below 128. A window without an editor gives {0, -1}.
std::pair<int, int> NativeEditorInkColumns(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || !rec->NativeEditor) return {0, -1};
  const QImage image = rec->NativeEditor->grab().toImage();
  int first = image.width(), last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
  return {first, last};
}

// sendEvent delivers at once, through any event filter on the widget. The release carries the same
// text and modifiers as the press.
void SendNativeKey(HWND Wnd, int QtKey, const String& Text, bool Keypad) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || !rec->NativeEditor) return;
  const QString text = QString::fromStdString(Text);
  const Qt::KeyboardModifiers modifiers = Keypad ? Qt::KeypadModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, QtKey, modifiers, text);
  QKeyEvent release(QEvent::KeyRelease, QtKey, modifiers, text);
  QApplication::sendEvent(rec->NativeEditor, &press);
  QApplication::sendEvent(rec->NativeEditor, &release);
}

// Key_Enter with the keypad modifier, not Key_Return, marks the Enter key of the keypad.
void SendNativeKeypadEnter(HWND Wnd) { SendNativeKey(Wnd, Qt::Key_Enter, "\r", true); }

void SendNativeCommit(HWND Wnd, const String& Text) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || !rec->NativeEditor) return;
  // The event carries only a commit string, with no preedit text.
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(Text));
  QApplication::sendEvent(rec->NativeEditor, &commit);
}

// What the close does is left to whatever handles the close event on the window's widget.
void SendNativeClose(HWND Wnd) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec || !rec->Widget) return;
  QCloseEvent close;
  QApplication::sendEvent(rec->Widget.get(), &close);
}

namespace {

// QUORIN_TEST_OUTPUT, or else the folder of the test program: always inside the build tree.
std::string TestOutputPath(const std::string& FileName) {
  // The variable is joined with "/". Otherwise the folder of the running program comes from
  // /proc/self/exe.
  if (const char* dir = std::getenv("QUORIN_TEST_OUTPUT")) return std::string(dir) + "/" + FileName;
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / FileName).string();
}

QImage ComposedImage(TWindowRecord& Rec) {
  // The image starts black, so parts that a region clips out show black.
  QImage image(Rec.Image.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  DrawWithChildren(painter, Rec, QPoint());
  return image;
}

}  // namespace

// Each scan line is copied as Width 32-bit values into the RGB32 row, so the bitmap's lines must
// hold that many 32-bit pixels.
std::string SaveBitmapToPng(const TBitmap& Bitmap, const std::string& FileName) {
  QImage image(Bitmap.Width(), Bitmap.Height(), QImage::Format_RGB32);
  for (int y = 0; y < Bitmap.Height(); ++y)
    std::copy_n(Bitmap.ScanLine(y), Bitmap.Width(), reinterpret_cast<uint32_t*>(image.scanLine(y)));
  const std::string path = TestOutputPath(FileName);
  image.save(QString::fromStdString(path), "PNG");
  return path;
}

std::string RenderWindowToPng(HWND Wnd, const std::string& FileName) {
  TWindowRecord* rec = Windows().Find(Wnd);
  // An unknown window gives an empty path, and nothing is saved.
  if (!rec) return std::string();
  const QImage image = ComposedImage(*rec);
  const std::string path = TestOutputPath(FileName);
  image.save(QString::fromStdString(path), "PNG");
  return path;
}

std::vector<TColor> ComposedPixels(HWND Wnd, const TRect& Area) {
  std::vector<TColor> pixels;
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return pixels;
  const QImage image = ComposedImage(*rec);
  // Client coordinates are shifted by the client offset into the window image. Area {0, 0, 2, 1}
  // gives two colours, client (0, 0) and then (1, 0), each packed by RGB.
  for (int y = Area.Top; y < Area.Bottom; ++y)
    for (int x = Area.Left; x < Area.Right; ++x) {
      const QRgb p = image.pixel(x + rec->Client.Left, y + rec->Client.Top);
      pixels.push_back(static_cast<TColor>(RGB(qRed(p), qGreen(p), qBlue(p))));
    }
  return pixels;
}

std::string RenderScreenToPng(const std::vector<HWND>& Windows, const TRect& Area, const std::string& FileName) {
  QImage image(Area.Width(), Area.Height(), QImage::Format_RGB32);
  // Dark cyan shows wherever no window covers the area.
  image.fill(Qt::darkCyan);
  QPainter painter(&image);
  for (HWND wnd : Windows) {
    // ::Windows is needed because the parameter named Windows hides the function. A window that is
    // unknown, or whose rectangle cannot be read, is skipped.
    TWindowRecord* rec = ::Windows().Find(wnd);
    TRect bounds;
    if (!rec || !GetWindowRect(wnd, bounds)) continue;
    painter.drawImage(QPoint(bounds.Left - Area.Left, bounds.Top - Area.Top), ComposedImage(*rec));
  }
  // Painting is ended before the image is saved.
  painter.end();
  const std::string path = TestOutputPath(FileName);
  image.save(QString::fromStdString(path), "PNG");
  return path;
}

TColor WindowPixel(HWND Wnd, int X, int Y) {
  TWindowRecord* rec = Windows().Find(Wnd);
  if (!rec) return clNone;
  // Only the window's own image is read, without the child windows or native editor that
  // ComposedPixels adds.
  const QRgb p = rec->Image.pixel(X + rec->Client.Left, Y + rec->Client.Top);
  return static_cast<TColor>(RGB(qRed(p), qGreen(p), qBlue(p)));
}
