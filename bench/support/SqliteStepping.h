// The yardstick of the benchmarks that read through the data set: a query stepped with the SQLite
// library alone, as a user would write the loop.
#pragma once

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>

// Every row of Sql, each value read in the kind SQLite holds it in, text as the pointer SQLite
// lends, nothing copied; answers the rows.
inline int64_t StepEveryValue(sqlite3* Db, const char* Sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(Db, Sql, -1, &statement, nullptr);
  const int columns = sqlite3_column_count(statement);
  int64_t rows = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    for (int i = 0; i < columns; ++i) {
      switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(statement, i)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(statement, i)); break;
        case SQLITE_TEXT: benchmark::DoNotOptimize(sqlite3_column_text(statement, i)); break;
        default: break;
      }
    }
    ++rows;
  }
  sqlite3_finalize(statement);
  return rows;
}
