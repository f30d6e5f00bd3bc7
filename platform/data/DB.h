// Vocabulary of the data-access layer: data-set states, field types, data events, locate and
// filter options, update status and the database error. Shared by the data sets, fields, data
// sources and links, and by the SQLite and in-memory back ends.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "rtl/Exceptions.h"
#include "rtl/Variant.h"

// Two values of a record differ in kind or in value; two nulls are the same. A write compares
// what it read with what a row holds by this, as the data set reads them.
inline bool ValuesDiffer(const Variant& A, const Variant& B) { return A.VarType() != B.VarType() || !VarSameValue(A, B); }

// What a database failure means to the user who meets it: another program holds the file (wait
// and try again), the file cannot be written (ask for the right to write it), the record was
// changed or deleted by someone else since it was read (nothing of the change was written; the
// window keeps what was typed), or anything else.
enum TDatabaseErrorKind { dekOther, dekBusy, dekReadOnly, dekStale };

// The message is the sentence a user reads: never a statement or the database engine's own text,
// which go to the log (rtl/Log.h).
class EDatabaseError : public Exception {
 public:
  explicit EDatabaseError(String Message, TDatabaseErrorKind Kind = dekOther)
      : Exception(std::move(Message)), FKind(Kind) {}
  TDatabaseErrorKind Kind() const { return FKind; }

 private:
  TDatabaseErrorKind FKind;
};

// The sentences of the failures a user can act on.
inline constexpr const char* DatabaseBusyText = "数据库正被另一个程序使用，请稍后再试。";
inline constexpr const char* DatabaseReadOnlyText = "数据库文件是只读的，不能保存更改，请取得该文件的写入权限。";
inline constexpr const char* RecordChangedText =
    "这条记录在您打开后已被其他老师修改或删除，您的更改没有保存，输入的内容仍在窗口中；请关闭窗口重新打开后再改。";
// A deletion is refused for the same cause; nothing was typed, and nothing was deleted.
inline constexpr const char* RecordChangedDeleteText =
    "这条记录在您打开后已被其他老师修改或删除，所以没有删除任何内容；请关闭窗口重新打开后再看。";

class TDataSet;
class TField;

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter };

// The field types in the class library's order: the grid and the report engine index tables by
// these ordinals (ftString 1, ftBoolean 5, ftCursor 22, ftLargeint 25).
enum TFieldType {
  ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD, ftDate,
  ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic, ftFmtMemo,
  ftParadoxOle, ftDBaseOle, ftTypedBinary, ftCursor, ftFixedChar, ftWideString, ftLargeint
};

enum TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
inline constexpr const char* FieldKindNames[] = {"fkData", "fkCalculated", "fkLookup", "fkInternalCalc", "fkAggregate"};

// What a data set tells its data sources, and through them their data links.
enum TDataEvent {
  deFieldChange,      // Info: the field
  deRecordChange,     // the record as a whole (Edit)
  deDataSetChange,    // contents or position changed beyond a scroll
  deDataSetScroll,    // Info: how far the buffer window moved (negative forwards)
  deLayoutChange,
  deUpdateRecord,     // links put their pending values into the fields
  deUpdateState,      // the state changed
  deCheckBrowseMode,
  deFocusControl      // Info: the field
};

// Sets of options, as bit masks.
enum TLocateOption : unsigned { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = unsigned;
enum TFilterOption : unsigned { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = unsigned;

// What an error handler asks the failing operation to do next.
enum TDataAction { daFail, daAbort, daRetry };

// Cached changes of a batch data set that are not yet written.
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };

// A bookmark names one record for as long as the record exists; empty means none.
using TBookmark = String;

using TDataSetNotifyEvent = std::function<void(TDataSet* DataSet)>;
using TDataSetErrorEvent = std::function<void(TDataSet* DataSet, EDatabaseError& E, TDataAction& Action)>;
using TFilterRecordEvent = std::function<void(TDataSet* DataSet, bool& Accept)>;
