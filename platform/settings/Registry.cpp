// TRegistry over the shared key tree (see Registry.h and RegistryStore_p.h).
#include "settings/Registry.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "rtl/Convert.h"
#include "rtl/StringList.h"
#include "settings/RegistryStore_p.h"

namespace {

// HOME wins when set and non-empty, then the password entry of the real user id, then /tmp as a
// last resort.
String HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "/tmp";
}

void FillNames(TStrings* strings, const std::vector<String>& names) {
  // Clearing and adding sit between BeginUpdate and EndUpdate so the list takes the whole
  // replacement as one update.
  strings->BeginUpdate();
  strings->Clear();
  for (const String& name : names) strings->Add(name);
  strings->EndUpdate();
}

[[noreturn]] void WrongType(const String& name) { throw ERegistryException("注册表值“" + name + "”的数据类型不正确"); }

}  // namespace

String RegistryFileName() {
  // An empty QUORIN_REGISTRY counts as unset.
  if (const char* file = std::getenv("QUORIN_REGISTRY"); file && *file) return file;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when it is an absolute path; an empty or relative value falls
  // back to the home folder's .config.
  const String folder = config && *config == '/' ? String(config) : HomeFolder() + "/.config";
  return folder + "/quorin/registry.ini";
}

String RegistryFileAsideName() { return RegistryStore::AsideName(); }

void SetAsideRegistryFile(const String& AsideName) { RegistryStore::SetAside(AsideName); }

// --- paths and the tree -------------------------------------------------------------------------

TRegistryBatch::TRegistryBatch() { RegistryStore::BeginBatch(); }

TRegistryBatch::~TRegistryBatch() {
  // A batch still open here was not committed, so EndBatch(false) drops its changes.
  if (FOpen) RegistryStore::EndBatch(false);
}

void TRegistryBatch::Commit() {
  if (!FOpen) return;
  // FOpen is cleared before EndBatch, so a write that throws leaves the destructor nothing to end
  // a second time, and a repeated Commit does nothing.
  FOpen = false;
  RegistryStore::EndBatch(true);
}

TRegistry::KeyPath TRegistry::ResolvePath(const String& key) const {
  // A leading backslash starts from the root; otherwise SplitKeyPath's parts are appended to the
  // open key's path, so with Software open a relative key lands under Software.
  KeyPath path = key.starts_with('\\') ? KeyPath() : FCurrentPath;
  for (String& name : SplitKeyPath(key)) path.push_back(std::move(name));
  return path;
}

RegKey* TRegistry::FindKey(const KeyPath& path) {
  RegKey* key = &RegistryStore::Root();
  // The walk stops at the first missing name and yields nullptr; an empty path yields the root.
  for (size_t i = 0; key && i < path.size(); ++i) key = key->SubKey(path[i]);
  return key;
}

String TRegistry::PathText(const KeyPath& path) { return "\\" + JoinKeyPath(path); }

void TRegistry::CreatePath(const KeyPath& path) {
  // The depth is checked before any key is made, so a refused path adds nothing.
  if (path.size() > kMaxKeyDepth)
    throw ERegistryException("注册表项“" + PathText(path) + "”的层次超过 " + IntToStr(int(kMaxKeyDepth)) + " 层");
  RegKey* key = &RegistryStore::Root();
  bool created = false;
  for (const String& name : path) {
    // created records whether any level was missing, so opening or creating a path that already
    // exists writes no file.
    created = created || !key->SubKey(name);
    key = &key->AddSubKey(name);
  }
  if (created) RegistryStore::Save();
}

const RegValue* TRegistry::FindValue(const KeyPath& path, const String& name) {
  const RegKey* key = FindKey(path);
  return key ? key->Value(name) : nullptr;
}

void TRegistry::StoreValue(const KeyPath& path, const RegValue& value, bool createKey) {
  RegKey* key = FindKey(path);
  // Only callers passing createKey build the path; every Write method passes false, so writing
  // into an open key that was deleted meanwhile raises.
  if (!key && createKey) {
    CreatePath(path);
    key = FindKey(path);
  }
  if (!key) throw ERegistryException("注册表项“" + PathText(path) + "”不存在，无法写入值“" + value.Name + "”");
  key->SetValue(value);
  // Each stored value triggers a save.
  RegistryStore::Save();
}

bool TRegistry::RemoveValue(const KeyPath& path, const String& name) {
  RegKey* key = FindKey(path);
  // A missing key or value answers false without saving.
  if (!key || !key->RemoveValue(name)) return false;
  RegistryStore::Save();
  return true;
}

// --- keys ---------------------------------------------------------------------------------------

bool TRegistry::OpenKey(const String& key, bool canCreate) {
  KeyPath path = ResolvePath(key);
  // An existing key is opened without writing; the open key changes only after the path exists, so
  // a refused or failed creation leaves it as it was.
  if (!FindKey(path)) {
    if (!canCreate) return false;
    CreatePath(path);
  }
  FCurrentPath = std::move(path);
  return true;
}

void TRegistry::CloseKey() { FCurrentPath.clear(); }

String TRegistry::CurrentPath() const { return JoinKeyPath(FCurrentPath); }

bool TRegistry::CreateKey(const String& key) {
  CreatePath(ResolvePath(key));
  // Always true: a failure surfaces as ERegistryException from CreatePath.
  return true;
}

bool TRegistry::DeleteKey(const String& key) {
  KeyPath path = ResolvePath(key);
  // An empty path names the root, which has no parent to remove it from.
  if (path.empty()) return false;
  const String name = path.back();
  path.pop_back();
  RegKey* parent = FindKey(path);
  if (!parent || !parent->RemoveSubKey(name)) return false;
  RegistryStore::Save();
  return true;
}

bool TRegistry::KeyExists(const String& key) { return FindKey(ResolvePath(key)) != nullptr; }

bool TRegistry::HasSubKeys() {
  const RegKey* key = FindKey(FCurrentPath);
  return key && !key->SubKeys().empty();
}

void TRegistry::GetKeyNames(TStrings* strings) {
  std::vector<String> names;
  // When the open key no longer exists the list is still emptied and stays empty.
  if (const RegKey* key = FindKey(FCurrentPath))
    for (const auto& subKey : key->SubKeys()) names.push_back(subKey->Name());
  FillNames(strings, names);
}

void TRegistry::GetValueNames(TStrings* strings) {
  std::vector<String> names;
  if (const RegKey* key = FindKey(FCurrentPath))
    for (const RegValue& value : key->Values()) names.push_back(value.Name);
  FillNames(strings, names);
}

// --- values -------------------------------------------------------------------------------------

bool TRegistry::ValueExists(const String& name) { return FindValue(FCurrentPath, name) != nullptr; }

bool TRegistry::DeleteValue(const String& name) { return RemoveValue(FCurrentPath, name); }

TRegDataType TRegistry::GetDataType(const String& name) {
  const RegValue* value = FindValue(FCurrentPath, name);
  return value ? value->Type : rdUnknown;
}

int TRegistry::GetDataSize(const String& name) {
  const RegValue* value = FindValue(FCurrentPath, name);
  if (!value) return -1;
  // An integer counts 4 bytes whatever its value; a string counts one extra for its closing zero,
  // so "abc" gives 4; binary data counts its bytes.
  if (value->Type == rdInteger) return 4;
  return int(value->Data.size()) + (value->Type == rdString ? 1 : 0);
}

String TRegistry::ReadString(const String& name) {
  const RegValue* value = FindValue(FCurrentPath, name);
  // A missing string is no error, unlike a missing integer.
  if (!value) return String();
  if (value->Type != rdString) WrongType(name);
  return value->Data;
}

void TRegistry::WriteString(const String& name, const String& value) {
  StoreValue(FCurrentPath, RegValue{name, rdString, value}, false);
}

int TRegistry::ReadInteger(const String& name) {
  const RegValue* value = FindValue(FCurrentPath, name);
  if (!value) throw ERegistryException("注册表项“" + PathText(FCurrentPath) + "”中没有值“" + name + "”");
  if (value->Type != rdInteger) WrongType(name);
  return value->Integer;
}

void TRegistry::WriteInteger(const String& name, int value) {
  StoreValue(FCurrentPath, RegValue{name, rdInteger, String(), value}, false);
}

// Booleans are stored as integers, so any nonzero integer reads as true, and a missing Boolean
// raises like a missing integer.
bool TRegistry::ReadBool(const String& name) { return ReadInteger(name) != 0; }

void TRegistry::WriteBool(const String& name, bool value) { WriteInteger(name, value ? 1 : 0); }

int TRegistry::ReadBinaryData(const String& name, void* buffer, int bufSize) {
  const RegValue* value = FindValue(FCurrentPath, name);
  if (!value) return 0;
  if (value->Type != rdBinary) WrongType(name);
  const int size = int(value->Data.size());
  // The size is checked before copying, so a buffer that is too small is left untouched; a
  // negative bufSize is shown as 0 in the message.
  if (size > bufSize)
    throw ERegistryException("注册表值“" + name + "”有 " + IntToStr(size) + " 字节，超出了缓冲区的 " +
                             IntToStr(std::max(bufSize, 0)) + " 字节");
  // An empty value copies nothing, so buffer is not touched.
  if (size > 0) std::memcpy(buffer, value->Data.data(), size_t(size));
  return size;
}

void TRegistry::WriteBinaryData(const String& name, const void* buffer, int bufSize) {
  // A negative bufSize stores an empty binary value.
  const String bytes(static_cast<const char*>(buffer), size_t(std::max(bufSize, 0)));
  StoreValue(FCurrentPath, RegValue{name, rdBinary, bytes}, false);
}
