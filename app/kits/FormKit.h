// Helpers of the application's windows: the application message box, the question before typing
// not stored is dropped, the window a global variable holds, the key filters of number boxes, a
// button that keeps its window open when its work fails, and help.
#pragma once

#include <functional>

#include "controls/Application.h"
#include "controls/Dialogs.h"
#include "controls/Forms.h"

// The application message box: the message dialog with its Chinese button captions under the
// caller's caption ("信息提示" for notices and questions, "警告", "错误提示"); answers the
// modal result of the button pressed. DefaultButton (a TMsgDlgBtn) is the one Enter presses, where
// the dialog's own choice would be the answer that loses data.
TModalResult ShowMsgBox(const String& Message, const String& Caption, TMsgDlgType DialogType,
                        TMsgDlgButtons Buttons, int DefaultButton = -1);

// The window a global variable holds, made with the application as owner when it holds none.
template <class T>
T* HeldForm(T*& Holder) {
  if (!Holder) Holder = TCustomForm::Create<T>(Application);
  return Holder;
}

// Answers whether a window may drop what was typed in it and not stored: the question
// "数据已更改，需要保存吗？" (Yes, the default, keeps the window so that its OK can still store it;
// No drops the typing).
bool MayDropUnsaved();

// Asks every window shown but Except whether it may close, as closing it would (an entry window
// asks before it drops its pending results); false at the first that refuses. The main window
// asks so before the program ends with it.
bool ShownWindowsMayClose(const TCustomForm* Except);

// Drops Key unless it is one of Allowed (ASCII characters). Backspace always passes, so that a
// typing error can be taken back; Enter passes too: the boxes move the focus on with it
// (EnterMovesFocus in their layouts).
void AcceptOnly(TKeyChar& Key, const char* Allowed);

// Runs Work for a button that closes Form with its modal result: when Work raises, the result is
// taken back, so that the form stays open with what the user entered, and the error goes on.
void KeepOpenOnFailure(TCustomForm* Form, const std::function<void()>& Work);
// The same for one failure alone: a record another teacher changed or deleted since the form read
// it, whose message says that what was typed is still in the window.
void KeepOpenOnStaleRecord(TCustomForm* Form, const std::function<void()>& Work);

// Asks the help system for the topic Context of the program's help file (the program's name with
// ".chm", beside it).
void ShowHelpContext(TCustomForm* Form, int Context);
