// The message box and the question before typing is dropped, key filters, windows kept open on
// failure and help topics.
#include "app/kits/FormKit.h"

#include <cstring>

#include "app/data/KvCommon.h"
#include "data/DB.h"
#include "rtl/ScopeExit.h"
#include "windows/SystemServices.h"

TModalResult ShowMsgBox(const String& Message, const String& Caption, TMsgDlgType DialogType,
                        TMsgDlgButtons Buttons, int DefaultButton) {
  return MessageDlg(Message, Caption, DialogType, Buttons, DefaultButton);
}

bool MayDropUnsaved() {
  return ShowMsgBox("数据已更改，需要保存吗？", "信息提示", mtConfirmation, MsgDlgBit(mbYes) | MsgDlgBit(mbNo)) == mrNo;
}

bool ShownWindowsMayClose(const TCustomForm* Except) {
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    // Windows are asked in screen order and the asking stops at the first refusal, so windows
    // after it are never asked; hidden windows are skipped.
    if (form != Except && form->Visible() && !form->CloseQuery()) return false;
  }
  return true;
}

void AcceptOnly(TKeyChar& Key, const char* Allowed) {
  if (Key == '\r' || Key == '\b') return;
  // Key 0 and keys above 0x7f are dropped before strchr, which would match 0 against the
  // terminator of Allowed and could match a non-ASCII key, narrowed to char, against an allowed
  // character.
  if (Key == 0 || Key > 0x7f || !std::strchr(Allowed, static_cast<char>(Key))) Key = 0;
}

void KeepOpenOnFailure(TCustomForm* Form, const std::function<void()>& Work) {
  // The guard runs only when Work raises, since Dismiss cancels it after Work returns; the modal
  // result is then mrNone while the exception goes on.
  auto keepOpen = ScopeExit([Form] { Form->SetModalResult(mrNone); });
  Work();
  keepOpen.Dismiss();
}

void KeepOpenOnStaleRecord(TCustomForm* Form, const std::function<void()>& Work) {
  try {
    Work();
  } catch (const EDatabaseError& e) {
    // Other database errors let the form close with its modal result; every error is raised again.
    if (e.Kind() == dekStale) Form->SetModalResult(mrNone);
    throw;
  }
}

void ShowHelpContext(TCustomForm* Form, int Context) {
  WinHelp(Form->Handle(), HelpFile(), HELP_CONTEXT, static_cast<uintptr_t>(Context));
}
