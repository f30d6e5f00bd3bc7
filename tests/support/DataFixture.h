// Databases for tests in a temporary folder: a copy of the default database the build makes, or
// one made from data/schema.sql (and scripts of the test's own); a connection to it; a file made
// read-only; and the message a failed database action gives. The test program defines
// QUORIN_DATABASE_FILE and QUORIN_SCHEMA_FILE and links quorin_dbbuild.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/ADODB.h"
#include "support/TempDir.h"
#include "tools/DatabaseBuilder.h"

// True when Text holds a Latin letter, as a message does that shows a user a statement or the
// database engine's own words.
inline bool HasLatinLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// The message of the database error Action raises; "<no error>" when it raises none.
inline std::string ErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const EDatabaseError& e) {
    return e.Message();
  }
  return "<no error>";
}

// Every row of the statement on the connection, each value as its text and "<null>" for an empty
// one.
inline std::vector<std::vector<String>> QueryRows(TADOConnection* Connection, const String& Sql) {
  TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
  query->SetConnection(Connection);
  query->SQL()->SetText(Sql);
  query->Open();
  std::vector<std::vector<String>> rows;
  for (; !query->Eof(); query->Next()) {
    std::vector<String> row;
    for (int i = 0; i < query->FieldCount(); ++i) {
      TField* field = query->Fields()[i];
      row.push_back(field->IsNull() ? String("<null>") : field->AsString());
    }
    rows.push_back(row);
  }
  return rows;
}

class DataFixture {
 public:
  enum TContents { Empty, Default };

  explicit DataFixture(TContents contents = Empty) : FPath(FDir.File("quorin.db")) {
    if (contents == Default)
      std::filesystem::copy_file(QUORIN_DATABASE_FILE, FPath);
    else
      BuildDatabase(FPath, {QUORIN_SCHEMA_FILE});
    Connect();
  }
  // A database made by the schema, then by each of Scripts in turn.
  explicit DataFixture(const std::vector<std::filesystem::path>& Scripts) : FPath(FDir.File("quorin.db")) {
    std::vector<std::filesystem::path> scripts = {QUORIN_SCHEMA_FILE};
    scripts.insert(scripts.end(), Scripts.begin(), Scripts.end());
    BuildDatabase(FPath, scripts);
    Connect();
  }

  // Makes the file one that only a later engine may write (the header's write version 3), so
  // that it opens read-only whoever runs the test: to root a missing write permission is nothing.
  static void MakeReadOnly(const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(18);
    file.put(3);
  }

  static std::string ConnectionString(const std::string& path) {
    return "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path + ";Persist Security Info=False";
  }
  const std::string& Path() const { return FPath; }
  const TempDir& Dir() const { return FDir; }
  TADOConnection* Connection() const { return FConnection.get(); }

  // One value of a statement run directly on the file, as text ("<null>" for null).
  std::string Value(const std::string& sql) {
    TComponentPtr<TADOQuery> query = MakeComponent<TADOQuery>();
    query->SetConnection(FConnection.get());
    query->SQL()->SetText(sql);
    query->Open();
    if (query->IsEmpty()) return "<none>";
    return query->Fields()[0]->IsNull() ? "<null>" : query->Fields()[0]->AsString();
  }

 private:
  void Connect() {
    FConnection = MakeComponent<TADOConnection>();
    FConnection->SetConnectionString(ConnectionString(FPath));
    FConnection->Open();
  }

  TempDir FDir;
  std::string FPath;
  TComponentPtr<TADOConnection> FConnection;
};
