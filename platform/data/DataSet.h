// TDataSet: an open set of records with a current record, the states of editing, navigation,
// bookmarks, searching, filtering and the window of buffered records that data links read.
// Every record is held here; a back end (TMemDataSet, the SQLite data sets) only fills the
// store, writes posted records and deletions, and reads the rows again when asked.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "classes/Component.h"
#include "data/DB.h"
#include "data/Fields.h"

class TDataSource;
class TFilterExpression;

// One record of the store. Values are what fields read; Stored() are the values as they stand in
// the back end's store, as they were read: a write compares the row with them. They differ only
// while a change of the record is pending (Status), in a batch or kept from a save taken back
// (TDataSet::TakeBack), whose values read OldValues then keeps; it is empty otherwise, and apart,
// so that a store of many records read only stays small. RowId is the row of the back end's store
// the record was read from or written to, which no change of its values moves; 0 when the back end
// finds its rows by their values (a changed key by its old value). ReadAt is the moment Stored()
// were read or written (TDataSet::ReadClock), from which the back end's own writes since are
// counted. The Id names the record in bookmarks for as long as it exists.
struct TRecordData {
  std::vector<Variant> Values;
  std::unique_ptr<std::vector<Variant>> OldValues;
  const std::vector<Variant>& Stored() const { return OldValues ? *OldValues : Values; }
  int64_t RowId = 0;
  uint64_t ReadAt = 0;
  uint64_t Id = 0;
  int Pos = -1;  // position among the visible records; -1 while filtered out or deleted
  TUpdateStatus Status = usUnmodified;
};

// The records of a data set by Id. Ids count up and are never given twice; the records of
// consecutive Ids live together in blocks, so that reading a row costs no allocation beyond its
// values and a bookmark finds its record by arithmetic. A block goes when its last record goes.
class TRecordStore {
 public:
  TRecordStore() = default;
  TRecordStore(const TRecordStore&) = delete;
  TRecordStore& operator=(const TRecordStore&) = delete;

  // A new record with the next Id and these values, taken over.
  TRecordData& Add(std::vector<Variant>&& Values);
  // The record of an Id; nullptr when it is gone or was never given.
  TRecordData* Find(uint64_t Id) const;
  void Remove(uint64_t Id);
  // Every record goes; Ids go on counting, so that no bookmark of them finds a later record.
  void Clear();
  uint64_t NextId() const { return FNextId; }

 private:
  // Blocks of 128 records: larger ones leave holes among the rows' values when they go,
  // around which the heap keeps growing from one reading of the rows to the next.
  static constexpr uint64_t BlockSize = 128;
  void Prune(size_t Index);
  struct TBlock {
    TRecordData Records[BlockSize];
    uint64_t Live = 0;
  };
  uint64_t FFirstId = 1;  // Id of the first record of the first block
  uint64_t FNextId = 1;
  std::deque<std::unique_ptr<TBlock>> FBlocks;  // nil where every record of a block went
};

// What a back end writes when a record is posted. It may change Values (an auto-number, a
// column default); the data set keeps them afterwards.
struct TPostRequest {
  TRecordData& Record;         // the stored record; for an insert a new one, not yet stored
  std::vector<Variant>& Values;
  const std::vector<bool>& Assigned;  // fields set since Edit, Insert or Append
  bool Inserting;
};

using TRowValues = std::vector<Variant>;
// A row the back end hands the store when the records are read: its values and its RowId.
using TTakeRow = std::function<void(TRowValues&& Row, int64_t RowId)>;

// A write of one record that the back end may still take back (a transaction rolled back): what
// the store held before it, so that the store can hold what the back end holds again.
struct TRecordUndo {
  enum TKind { ukUpdated, ukInserted, ukDeleted };
  TKind Kind = ukUpdated;
  uint64_t Id = 0;        // the record updated, inserted or deleted
  TRowValues Values;      // the values as read before an update, or of the deleted record
  int64_t RowId = 0;      // the row before an update, or of the deleted record
  uint64_t ReadAt = 0;    // when those values were read
  size_t OrderIndex = 0;  // where the deleted record stood in store order
  uint64_t Generation = 0;
  TRowValues Typed;  // the values an update was posted with; empty when none is to be typed again
};

class TDataSet : public TComponent {
 public:
  explicit TDataSet(TComponent* AOwner);
  ~TDataSet() override;
  String ClassName() const override { return "TDataSet"; }

  // Opening and closing. Closing drops a pending edit without posting it.
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }
  bool Active() const { return FState != dsInactive; }
  void SetActive(bool Value);
  TDataSetState State() const { return FState; }

  // Fields. Persistent fields (given a data set before it opens) replace the default ones.
  TFieldDefs& FieldDefs() { return FFieldDefs; }
  const TFieldDefs& FieldDefs() const { return FFieldDefs; }
  TFields& Fields() { return FFields; }
  int FieldCount() const { return FFields.Count(); }
  TField* FindField(const String& Name) const { return FFields.FindField(Name); }
  TField* FieldByName(const String& Name) const { return FFields.FieldByName(Name); }
  bool DefaultFields() const { return FDefaultFields; }
  Variant FieldValue(const String& Name) const { return FieldByName(Name)->Value(); }

  // Navigation. Bof holds after Open and First and after a move that hit the start; Eof after
  // Last and a move that hit the end; both on an empty set. Moving posts a pending edit first.
  void First();
  void Last();
  void Next() { MoveBy(1); }
  void Prior() { MoveBy(-1); }
  // Moves by up to Distance records and answers how far it moved.
  int MoveBy(int Distance);
  bool Bof() const { return !Active() || FBof; }
  bool Eof() const { return !Active() || FEof; }
  // 1-based position of the current record; -1 when there is none or a record is being inserted.
  int RecNo() const;
  void SetRecNo(int Value);
  int RecordCount() const;
  bool IsEmpty() const { return !Active() || FBufRows == 0; }
  // Whether RecNo and RecordCount give positions; a back end that cannot number its records says no.
  virtual bool IsSequenced() const { return true; }

  // Bookmarks stay valid while their record exists, across edits, filters and refreshes.
  TBookmark Bookmark() const;
  void GotoBookmark(const TBookmark& Value);
  bool BookmarkValid(const TBookmark& Value) const;
  // Order of two bookmarks in the current record order; an empty bookmark comes first.
  int CompareBookmarks(const TBookmark& A, const TBookmark& B) const;

  // Searching. KeyFields names one or several fields separated by ";", with one value each.
  // Partial keys match the start of a text; case-insensitive matching applies to texts.
  bool Locate(const String& KeyFields, const Variant& KeyValue, TLocateOptions Options = 0);
  bool Locate(const String& KeyFields, const std::vector<Variant>& KeyValues, TLocateOptions Options = 0);
  // The value of ResultField in the first matching record, without moving; Null when none.
  Variant Lookup(const String& KeyFields, const Variant& KeyValue, const String& ResultField);
  Variant Lookup(const String& KeyFields, const std::vector<Variant>& KeyValues, const String& ResultField);

  // Filtering: the expression of Filter ("Fd_Sex = '男' and not (Fd_Grade is null)") and
  // OnFilterRecord, both applied while Filtered. A text ending in "*" matches by its start
  // unless foNoPartialCompare is set.
  const String& Filter() const { return FFilterText; }
  void SetFilter(const String& Value);
  bool Filtered() const { return FFiltered; }
  void SetFiltered(bool Value);
  TFilterOptions FilterOptions() const { return FFilterOptions; }
  void SetFilterOptions(TFilterOptions Value);

  // Editing.
  void Append();
  void Insert();
  // Edit on an empty set inserts.
  void Edit();
  void Post();
  void Cancel();
  // Deleting while inserting cancels the insert. Edit, Insert and Delete of a data set that cannot
  // be modified are refused with ReadOnlyRefusal.
  void Delete();
  void AppendRecord(const std::vector<Variant>& Values);
  virtual bool CanModify() const;
  bool Modified() const { return FModified; }
  // In insert state: the new record goes after the last one (Append, or Insert into no records).
  bool Appending() const { return FState == dsInsert && FInsertPos >= int(FView.size()); }
  // The pending change of the current record: in a batch, or kept from a save taken back (TakeBack).
  TUpdateStatus UpdateStatus() const;
  // The back end's row of the current record (TRecordData::RowId): what a write elsewhere names
  // the record by, whatever a teacher corrects in it; 0 without a current record or a row id.
  int64_t RowId() const;
  // When the current record's values as read were read (TRecordData::ReadAt); 0 when there is none.
  uint64_t RecordReadAt() const;
  // The earliest moment any record held was read; where no record is held, the moment of the last
  // reading.
  uint64_t OldestReadAt() const;
  // Asks the data links to put their pending values into the fields.
  void UpdateRecord();
  // Posts a modified pending record, cancels an unmodified one.
  void CheckBrowseMode();

  // Nested; links hear nothing while disabled and one data-set change when the last enable
  // comes.
  void DisableControls();
  void EnableControls();
  bool ControlsDisabled() const { return FDisableCount > 0; }

  // Reads the records again and stays on the current record when it still exists.
  void Refresh();
  // Reads the records again, as new ones, and goes to the first.
  void Requery();

  // The window of buffered records that data links show: BufferRecordCount consecutive records,
  // as many as the largest BufferCount of the links, ActiveRecord being the current one. A link
  // may switch ActiveRecord to read another buffered record and must switch it back.
  int BufferCount() const { return FBufferCount; }
  int BufferRecordCount() const { return FBufRows; }
  int ActiveRecord() const { return FActiveRecord; }
  void SetActiveRecord(int Value);

  TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit, BeforePost, AfterPost;
  TDataSetNotifyEvent BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;
  TDataSetNotifyEvent BeforeScroll, AfterScroll, BeforeRefresh, AfterRefresh, OnNewRecord;
  TDataSetErrorEvent OnPostError, OnDeleteError, OnEditError;
  TFilterRecordEvent OnFilterRecord;

  void GetChildren(const TGetChildProc& Proc, TComponent* Root) override;

 protected:
  // Fills FieldDefs when the back end describes the columns, and the store with AddRecord.
  virtual void InternalOpen() = 0;
  virtual void InternalClose() {}
  // Writes a posted record; raises EDatabaseError when it cannot.
  virtual void InternalPost(TPostRequest& Request) = 0;
  virtual void InternalDelete(TRecordData& Record) = 0;
  // Hands every row of the back end's store afresh to Take, in store order; false (and nothing
  // handed) when the records held here are the store itself.
  virtual bool ReadRows(const TTakeRow& Take) {
    (void)Take;
    return false;
  }
  // Columns whose values identify a row without a RowId when the records are read again; empty
  // means all.
  virtual std::vector<int> IdentityColumns() const { return {}; }
  // Whether the row Record.RowId, read again as Now at the moment NowAt, is still Record: a back
  // end whose row ids pass to new rows after a deletion tells them apart.
  virtual bool SameRecord(const TRecordData& Record, const TRowValues& Now, uint64_t NowAt) const {
    (void)Record;
    (void)Now;
    (void)NowAt;
    return true;
  }
  // The back end's clock: a count of its own writes, so that a record read at one moment is
  // brought forward only by those written after it. 0 for a back end that keeps none.
  virtual uint64_t ReadClock() const { return 0; }
  // Told after the rows were read into the records (an opening, a reading of the rest, Refresh,
  // Requery), when OldestReadAt may have moved on.
  virtual void RowsRead() {}
  // Nothing but its values tells a record read with a RowId from the other rows: a row read again
  // under that RowId with other values shows them.
  virtual bool AnyRowIsTheRecord() const { return false; }
  // Told after the back end wrote a post or a deletion, with what takes it back in the store; a
  // back end whose writes may yet be undone keeps it for TakeBack.
  virtual void RecordWritten(const TRecordUndo& Undo) { (void)Undo; }
  // The store takes back a write (RecordWritten) that the back end undid, and the links show it;
  // nothing when the records were read anew since. The answer is the Id of the record afterwards:
  // a deleted record comes back under a new one. An update undone is as a post refused, what was
  // typed kept: when its record is current and nothing is being edited, the data set edits it again
  // with the values it was posted with, so that the boxes bound to it show what was typed and a
  // later Post stores it; any other record shows those values as a change pending against the
  // values as read (UpdateStatus usModified), which a Refresh keeps and the record's next Post
  // writes, compared with the row as read.
  uint64_t TakeBack(const TRecordUndo& Undo);
  // Posts are kept as pending changes (Status) instead of being written at once.
  virtual bool CachesUpdates() const { return false; }
  // What Edit, Insert and Delete say when CanModify says no: why these records cannot be changed.
  virtual String ReadOnlyRefusal() const;

  // For back ends: a record read from the store, appended unchanged, read at the moment of the
  // reading under way (ReadClock when it began).
  TRecordData& AddRecord(TRowValues Values, int64_t RowId = 0);
  // Record now holds the row as the back end has it after a write of its own (ReadClock).
  void RecordReadNow(TRecordData& Record);
  // The store has more rows than were read at Open; they are read (ReadRows) when needed.
  void SetPartiallyRead() { FComplete = false; }
  // The records in store order, those deleted in a batch included.
  const std::vector<TRecordData*>& StoredRecords() const { return FOrder; }
  // Forgets the pending changes of a batch: deleted records go, the others become unmodified.
  void AcceptPendingChanges();
  // Gives every pending change back: inserted records go, the others take their old values.
  void RevertPendingChanges();
  bool HasPendingChanges() const;
  // Resynchronises the buffer after the store changed and tells the links.
  void Resync();
  void CheckActive() const;
  void CheckInactive() const;
  void DataEvent(TDataEvent Event, intptr_t Info);
  void Loaded() override;
  // Reads the rows again as new records and shows the first (Requery, master-detail).
  void ReloadFromFirst();

 private:
  friend class TDataSource;
  friend class TDataLink;
  friend class TField;

  // Opening
  void OpenCursor();
  void CloseCursor();
  void BindFields();
  void SetState(TDataSetState Value);
  void AddDataSource(TDataSource* Source);
  void RemoveDataSource(TDataSource* Source);
  void UpdateBufferCount();

  // Records, view and buffer
  void ClearStore();
  void RebuildView();
  void Renumber(size_t From);
  // Reads the rows the store has beyond those read at Open.
  void EnsureComplete();
  // Reads every row of the store into the records held, found again by their identity; Renew gives
  // the held records the values read now.
  void MergeRows(bool Renew);
  class TRowMerge;
  const TRecordData* RecordById(const TBookmark& Bookmark) const;
  TRecordData* BufferRecord(int Row) const;
  TRecordData* CurrentRecord() const;
  int CurrentPos() const { return FBufFirst + FActiveRecord; }
  void PlaceBuffer(int Pos, int Row);
  void ScrollBufferTo(int Pos);
  void ShowFirst();
  void MoveToRecord(int Pos, bool Center);
  bool Accepts(TRecordData& Record);

  // Editing
  bool IsEditing() const { return FState == dsEdit || FState == dsInsert; }
  void BeginInsert(bool Appending);
  // Edits the current record with Values in place of its own, as typed.
  void EditWith(const TRowValues& Values);
  // Keeps in Record the typing of an update taken back (TakeBack) as a pending change.
  void KeepTyped(TRecordData& Record, const TRecordUndo& Undo);
  void WriteRecord();
  TRecordData& StoreInsertedRecord(std::unique_ptr<TRecordData> Record);
  void RemoveRecord(TRecordData* Record);
  void CheckRequiredFields() const;
  void ClearEditBuffers();
  void CheckCanModify() const;
  void CheckOperation(const std::function<void()>& Operation, const TDataSetErrorEvent& OnError);

  // Fields
  const std::vector<Variant>* ActiveValues() const;
  Variant GetFieldValue(const TField* Field) const;
  Variant GetOldFieldValue(const TField* Field) const;
  void SetFieldValue(TField* Field, const Variant& Value);
  std::vector<TField*> FieldList(const String& Names) const;
  TRecordData* FindRecord(const std::vector<TField*>& Fields, const std::vector<Variant>& Values,
                          TLocateOptions Options);
  void ApplyFilter();

  static void Fire(const TDataSetNotifyEvent& Event, TDataSet* Sender) {
    if (Event) Event(Sender);
  }

  TDataSetState FState = dsInactive;
  bool FStreamedActive = false;
  TFieldDefs FFieldDefs;
  TFields FFields;
  bool FDefaultFields = true;
  std::vector<TDataSource*> FDataSources;

  TRecordStore FRecords;
  uint64_t FStoreGeneration = 0;     // counts the times the store was emptied
  uint64_t FReadingAt = 0;           // ReadClock when the reading under way began
  // A lower bound of OldestReadAt; once a record was read again or went, the records tell the
  // exact moment when it is next asked.
  mutable uint64_t FOldestReadAt = 0;
  mutable bool FOldestMayRise = false;
  std::vector<TRecordData*> FOrder;  // store order
  std::vector<TRecordData*> FView;   // the visible records, in store order
  bool FComplete = true;

  int FBufferCount = 1;
  int FBufFirst = 0;  // view position of buffer row 0 (the new record not counted)
  int FBufRows = 0;
  int FActiveRecord = 0;
  int FInsertRow = -1;  // buffer row of the record being inserted
  bool FBof = true;
  bool FEof = true;

  std::vector<Variant> FEditValues;
  std::vector<bool> FAssigned;
  TRecordData* FEditRecord = nullptr;
  std::unique_ptr<TRecordData> FNewRecord;
  int FInsertPos = 0;  // view position the new record takes when posted
  int FEditRow = 0;
  bool FModified = false;

  String FFilterText;
  std::shared_ptr<TFilterExpression> FFilterExpression;
  bool FFiltered = false;
  TFilterOptions FFilterOptions = 0;
  TRecordData* FFilterRecord = nullptr;

  int FDisableCount = 0;
  TDataSetState FDisableState = dsInactive;
  TDataEvent FEnableEvent = deDataSetChange;
};

// Registers the data-access classes and their published properties for stored layouts; calling
// it again changes nothing.
void RegisterDataClasses();
