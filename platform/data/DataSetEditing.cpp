// Editing a data set: Edit, Insert, Append, Post, Cancel and Delete with their events, the
// error handlers that may retry or abort, field assignment, and the pending changes of a batch.
#include <algorithm>

#include "data/DataSource.h"
#include "rtl/ScopeExit.h"

// Every data set of this class accepts changes; CheckCanModify and TField::CanModify refuse an
// operation only when this answers false.
bool TDataSet::CanModify() const { return true; }

String TDataSet::ReadOnlyRefusal() const { return "不能修改只读数据集“" + Name() + "”。"; }

void TDataSet::CheckCanModify() const {
  if (!CanModify()) throw EDatabaseError(ReadOnlyRefusal());
}

// Runs Operation until it returns. On an EDatabaseError, OnError may change the action, which
// starts as daFail: daFail rethrows, daAbort calls Abort, and any other action runs Operation
// again.
void TDataSet::CheckOperation(const std::function<void()>& Operation, const TDataSetErrorEvent& OnError) {
  for (;;) {
    try {
      Operation();
      return;
    } catch (EDatabaseError& e) {
      TDataAction action = daFail;
      if (OnError) OnError(this, e, action);
      if (action == daFail) throw;
      if (action == daAbort) Abort();
    }
  }
}

void TDataSet::CheckBrowseMode() {
  CheckActive();
  // The links get deCheckBrowseMode before the state is tested. A still-editing record then goes
  // through UpdateRecord and is posted if FModified is set, otherwise cancelled.
  DataEvent(deCheckBrowseMode, 0);
  if (!IsEditing()) return;
  UpdateRecord();
  if (FModified)
    Post();
  else
    Cancel();
}

void TDataSet::UpdateRecord() {
  if (!IsEditing()) throw EDatabaseError("数据集“" + Name() + "”不在编辑或插入状态。");
  // Tells the links, through deUpdateRecord, to write what they hold into the edit values before a
  // post.
  DataEvent(deUpdateRecord, 0);
}

void TDataSet::Edit() {
  if (IsEditing()) return;
  // With no record in the buffer there is nothing to edit, so Edit starts an insert instead.
  if (FBufRows == 0) {
    Insert();
    return;
  }
  CheckBrowseMode();
  CheckCanModify();
  Fire(BeforeEdit, this);
  CheckOperation([] {}, OnEditError);
  FEditRecord = BufferRecord(FActiveRecord);
  // The edit works on a copy of the record's values. FAssigned starts all false and marks the
  // fields set during this edit.
  FEditValues = FEditRecord->Values;
  FAssigned.assign(FEditValues.size(), false);
  FEditRow = FActiveRecord;
  SetState(dsEdit);
  DataEvent(deRecordChange, 0);
  Fire(AfterEdit, this);
}

void TDataSet::Insert() { BeginInsert(false); }
void TDataSet::Append() { BeginInsert(true); }

// Insert puts the new record before the current one, in the current record's row; Append puts it
// after the last record, in the last row of the buffer.
void TDataSet::BeginInsert(bool Appending) {
  CheckBrowseMode();
  CheckCanModify();
  Fire(BeforeInsert, this);
  Fire(BeforeScroll, this);
  const int count = int(FView.size());
  if (Appending || count == 0) {
    FInsertPos = count;
    // With 10 records and FBufferCount 4, FBufFirst is 7 and FBufRows is 4, so records 7, 8 and 9
    // fill rows 0–2 and the new record takes row 3. With no records, the buffer holds only the new
    // record, in row 0.
    FBufFirst = std::max(0, count - (FBufferCount - 1));
    FBufRows = count - FBufFirst + 1;
    FActiveRecord = FBufRows - 1;
  } else {
    FInsertPos = CurrentPos();
    // The buffer grows by one row, up to FBufferCount. BufferRecord then gives FInsertRow to the
    // new record and shifts the rows after it by one.
    FBufRows = std::min(FBufferCount, FBufRows + 1);
  }
  FInsertRow = FActiveRecord;
  FEditRow = FActiveRecord;
  FNewRecord = std::make_unique<TRecordData>();
  FNewRecord->Values.assign(size_t(FFieldDefs.Count()), Variant::Null());
  FEditValues = FNewRecord->Values;
  FAssigned.assign(FEditValues.size(), false);
  FBof = FEof = false;
  SetState(dsInsert);
  try {
    Fire(OnNewRecord, this);
  } catch (...) {
    ClearEditBuffers();
    PlaceBuffer(std::min(FInsertPos, count - 1), FActiveRecord);
    SetState(dsBrowse);
    Resync();
    throw;
  }
  // Cleared after OnNewRecord, so the record starts unmodified whatever the handler did.
  // CheckBrowseMode cancels rather than posts it until FModified is set again.
  FModified = false;
  DataEvent(deDataSetChange, 0);
  Fire(AfterInsert, this);
  Fire(AfterScroll, this);
}

void TDataSet::Post() {
  UpdateRecord();
  DataEvent(deCheckBrowseMode, 0);
  Fire(BeforePost, this);
  // If OnPostError asks to run the write again, WriteRecord runs again. Its IsEditing check covers
  // a handler that cancelled in the meantime.
  CheckOperation([this] { WriteRecord(); }, OnPostError);
  Fire(AfterPost, this);
}

void TDataSet::CheckRequiredFields() const {
  // FieldNo is 1-based (field 3 reads FEditValues[2]); fields with FieldNo 0 or less have no value
  // here and are skipped.
  for (TField* field : FFields.FItems)
    if (field->Required() && field->FieldNo() > 0 && FEditValues[size_t(field->FieldNo() - 1)].IsNull())
      throw EDatabaseError("字段“" + field->DisplayLabel() + "”必须有值。");
}

// Hands the record to the back end, then keeps it: values into the store, the new record into
// its place, state back to browse, and the posted record current in its row.
void TDataSet::WriteRecord() {
  if (!IsEditing()) return;  // an error handler cancelled meanwhile
  CheckRequiredFields();
  const bool inserting = FState == dsInsert;
  TRecordData& record = inserting ? *FNewRecord : *FEditRecord;
  // The undo keeps the record's row id, read time and the store generation, so TakeBack ignores it
  // once ClearStore has moved the generation on. Id is filled in after the store holds the record.
  TRecordUndo undo{inserting ? TRecordUndo::ukInserted : TRecordUndo::ukUpdated, 0, {}, record.RowId, record.ReadAt, 0,
                   FStoreGeneration, {}};
  if (!inserting && !CachesUpdates()) {
    // Outside a batch, an update's undo keeps both the stored values to return to and the typed
    // values, which TakeBack may type again.
    undo.Values = record.Stored();
    undo.Typed = FEditValues;
  }
  TPostRequest request{record, FEditValues, FAssigned, inserting};
  InternalPost(request);
  if (CachesUpdates() && record.Status == usUnmodified && !inserting)
    record.OldValues = std::make_unique<std::vector<Variant>>(std::move(record.Values));
  record.Values = FEditValues;
  if (!CachesUpdates()) {
    record.OldValues.reset();  // a typing kept from a save taken back is stored now
    record.Status = usUnmodified;
  } else if (record.Status != usInserted) {
    // A record inserted in the batch stays usInserted through later posts.
    record.Status = inserting ? usInserted : usModified;
  }
  // Taken before the buffers are cleared, so the posted record is placed back in the row it was
  // edited in.
  const int row = FActiveRecord;
  TRecordData* posted = inserting ? &StoreInsertedRecord(std::move(FNewRecord)) : &record;
  ClearEditBuffers();
  PlaceBuffer(posted->Pos >= 0 ? posted->Pos : FInsertPos, row);
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  undo.Id = posted->Id;
  // The undo goes out only after the store and buffer agree again.
  if (!CachesUpdates()) RecordWritten(undo);
}

TRecordData& TDataSet::StoreInsertedRecord(std::unique_ptr<TRecordData> Record) {
  TRecordData* record = &FRecords.Add({});
  const uint64_t id = record->Id;
  *record = std::move(*Record);
  record->Id = id;
  const size_t viewPos = size_t(std::min(FInsertPos, int(FView.size())));
  // In the full order, the record goes before the record now shown at its view position, or at the
  // end. Its place among the visible records then matches FOrder.
  const auto before = viewPos < FView.size() ? std::find(FOrder.begin(), FOrder.end(), FView[viewPos]) : FOrder.end();
  FOrder.insert(before, record);
  FView.insert(FView.begin() + std::ptrdiff_t(viewPos), record);
  Renumber(viewPos);
  return *record;
}

void TDataSet::ClearEditBuffers() {
  FNewRecord.reset();
  FEditRecord = nullptr;
  FEditValues.clear();
  FAssigned.clear();
  // With FInsertRow at -1, BufferRecord maps rows straight to the view again.
  FInsertRow = -1;
}

void TDataSet::Cancel() {
  if (!IsEditing()) return;
  DataEvent(deCheckBrowseMode, 0);
  Fire(BeforeCancel, this);
  const bool inserting = FState == dsInsert;
  int pos = inserting ? FInsertPos : CurrentPos();
  int row = FActiveRecord;
  if (inserting && pos >= int(FView.size())) {
    // With 5 records, a cancelled append has FInsertPos 5; pos becomes 4 and the row moves up one,
    // onto the last record.
    pos = int(FView.size()) - 1;  // a cancelled append leaves the last record current
    --row;
  }
  ClearEditBuffers();
  PlaceBuffer(pos, row);
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  Fire(AfterCancel, this);
}

void TDataSet::Delete() {
  CheckActive();
  if (FState == dsInsert) {
    Cancel();
    return;
  }
  if (FBufRows == 0) throw EDatabaseError("不能对空数据集“" + Name() + "”执行此操作。");
  CheckCanModify();
  EnsureComplete();  // the record after the deleted one takes its place
  DataEvent(deCheckBrowseMode, 0);
  Fire(BeforeDelete, this);
  Fire(BeforeScroll, this);
  // In edit state the record under edit is deleted, otherwise the record in the active row.
  TRecordData* record = FState == dsEdit ? FEditRecord : BufferRecord(FActiveRecord);
  CheckOperation([this, record] { InternalDelete(*record); }, OnDeleteError);
  const int pos = record->Pos;
  // Read before RemoveRecord sets Pos to -1. PlaceBuffer then shows the record that moved into pos
  // in the same row, or the last record when the deleted one was last.
  const int row = FActiveRecord;
  ClearEditBuffers();
  TRecordUndo undo{TRecordUndo::ukDeleted, record->Id, record->Stored(), record->RowId, record->ReadAt, 0, FStoreGeneration, {}};
  // The undo remembers the record's place in the full order so TakeBack can put it back there.
  if (!CachesUpdates()) undo.OrderIndex = size_t(std::find(FOrder.begin(), FOrder.end(), record) - FOrder.begin());
  RemoveRecord(record);
  PlaceBuffer(pos, row);
  SetState(dsBrowse);
  DataEvent(deDataSetChange, 0);
  if (!CachesUpdates()) RecordWritten(undo);
  Fire(AfterDelete, this);
  Fire(AfterScroll, this);
}

uint64_t TDataSet::TakeBack(const TRecordUndo& Undo) {
  // An undo from an inactive data set or an earlier store generation changes nothing and returns
  // the Id it was given.
  if (!Active() || Undo.Generation != FStoreGeneration) return Undo.Id;
  uint64_t id = Undo.Id;
  TRecordData* record = Undo.Kind == TRecordUndo::ukDeleted ? nullptr : FRecords.Find(Undo.Id);
  bool typeAgain = false;
  // The record again holds values read at Undo.ReadAt, so the oldest read time may fall.
  if (Undo.Kind != TRecordUndo::ukInserted) FOldestReadAt = std::min(FOldestReadAt, Undo.ReadAt);
  if (Undo.Kind == TRecordUndo::ukUpdated && record) {
    record->RowId = Undo.RowId;
    record->ReadAt = Undo.ReadAt;
    // A typed change that was taken back is typed again when the record is current and the data
    // set is browsing.
    typeAgain = !Undo.Typed.empty() && FState == dsBrowse && record == CurrentRecord();
    if (Undo.Typed.empty() || typeAgain || record == FEditRecord)
      record->Values = Undo.Values;  // an edit begun since keeps what was typed
    else
      KeepTyped(*record, Undo);
  } else if (Undo.Kind == TRecordUndo::ukInserted && record) {
    if (record == FEditRecord) {
      ClearEditBuffers();
      SetState(dsBrowse);
    }
    std::erase(FOrder, record);
    FRecords.Remove(record->Id);
  } else if (Undo.Kind == TRecordUndo::ukDeleted) {
    // The restored record gets a new Id from the store, which the caller receives.
    TRecordData& restored = FRecords.Add(TRowValues(Undo.Values));
    restored.RowId = Undo.RowId;
    restored.ReadAt = Undo.ReadAt;
    FOrder.insert(FOrder.begin() + std::ptrdiff_t(std::min(Undo.OrderIndex, FOrder.size())), &restored);
    id = restored.Id;
  }
  RebuildView();
  // During an insert the buffer is left alone, but FInsertPos may not pass the end of the shrunken
  // view.
  if (FState == dsInsert) {
    FInsertPos = std::min(FInsertPos, int(FView.size()));
    DataEvent(deDataSetChange, 0);
    return id;
  }
  Resync();
  // The edit starts only after Resync has placed the record, so Edit opens it in its row.
  if (typeAgain) EditWith(Undo.Typed);
  return id;
}

// The record shows what was typed, a change pending against the values as read, which its next
// post writes. A later write of it, taken back first, left the later typing: only what was read
// before goes back.
void TDataSet::KeepTyped(TRecordData& Record, const TRecordUndo& Undo) {
  // A record with a pending change keeps its later typing; only the values it was read with are
  // replaced.
  if (Record.OldValues) {
    *Record.OldValues = Undo.Values;
    return;
  }
  Record.OldValues = std::make_unique<std::vector<Variant>>(Undo.Values);
  Record.Values = Undo.Typed;
  Record.Status = usModified;
}

void TDataSet::EditWith(const TRowValues& Values) {
  Edit();
  for (size_t i = 0; i < Values.size() && i < FEditValues.size(); ++i) {
    // Only values up to the shorter of the two lists are copied. A field counts as assigned if it
    // already was or if the new value differs.
    FAssigned[i] = FAssigned[i] || ValuesDiffer(Values[i], FEditValues[i]);
    FEditValues[i] = Values[i];
  }
  FModified = true;
  DataEvent(deRecordChange, 0);
}

// A batch keeps a deleted record, hidden, until the batch is written; a record inserted in the
// same batch simply goes.
void TDataSet::RemoveRecord(TRecordData* Record) {
  if (Record->Pos >= 0) {
    // The records after it in the view move up by one and are renumbered.
    FView.erase(FView.begin() + Record->Pos);
    Renumber(size_t(Record->Pos));
    Record->Pos = -1;
  }
  if (CachesUpdates() && Record->Status != usInserted) {
    // RebuildView skips usDeleted records, so the record stays hidden until the batch is accepted
    // or reverted.
    Record->Status = usDeleted;
    return;
  }
  std::erase(FOrder, Record);
  FRecords.Remove(Record->Id);
  // Dropping a record may raise the oldest read time, which OldestReadAt recomputes on its next
  // call.
  FOldestMayRise = true;
}

void TDataSet::AppendRecord(const std::vector<Variant>& Values) {
  Append();
  try {
    // Values go to fields by index; extra values are ignored. Any failure, in assignment or in
    // Post, cancels the append and rethrows.
    for (size_t i = 0; i < Values.size() && i < size_t(FFields.Count()); ++i) FFields[int(i)]->SetValue(Values[i]);
    Post();
  } catch (...) {
    Cancel();
    throw;
  }
}

void TDataSet::SetFieldValue(TField* Field, const Variant& Value) {
  if (!IsEditing()) throw EDatabaseError("数据集“" + Name() + "”不在编辑或插入状态。");
  if (Field->FieldNo() <= 0) throw EDatabaseError("字段“" + Field->FieldName() + "”没有对应的数据。");
  if (!Field->CanModify()) throw EDatabaseError("字段“" + Field->DisplayLabel() + "”不能修改。");
  const size_t index = size_t(Field->FieldNo() - 1);
  Variant converted = Field->Convert(Value);
  Variant previous = FEditValues[index];
  FEditValues[index] = std::move(converted);
  if (Field->OnValidate) {
    // OnValidate sees the new value in place. If it throws, the old value comes back and FAssigned
    // is left unchanged.
    auto undo = ScopeExit([&] { FEditValues[index] = std::move(previous); });
    Field->OnValidate(Field);
    undo.Dismiss();
  }
  FAssigned[index] = true;
  DataEvent(deFieldChange, reinterpret_cast<intptr_t>(Field));
}

int64_t TDataSet::RowId() const {
  const TRecordData* record = Active() ? CurrentRecord() : nullptr;
  return record ? record->RowId : 0;
}

uint64_t TDataSet::RecordReadAt() const {
  const TRecordData* record = Active() ? CurrentRecord() : nullptr;
  return record ? record->ReadAt : 0;
}

TUpdateStatus TDataSet::UpdateStatus() const {
  const TRecordData* record = Active() ? CurrentRecord() : nullptr;
  // During an insert the status is usInserted whatever record the buffer holds.
  return FState == dsInsert ? usInserted : record ? record->Status : usUnmodified;
}

bool TDataSet::HasPendingChanges() const {
  // Records hidden by deletion in a batch stay in FOrder, so they count as pending.
  return std::any_of(FOrder.begin(), FOrder.end(), [](const TRecordData* r) { return r->Status != usUnmodified; });
}

void TDataSet::AcceptPendingChanges() {
  std::vector<TRecordData*> kept;
  for (TRecordData* record : FOrder) {
    if (record->Status == usDeleted) {
      // A record deleted in the batch leaves the store for good; the rest lose their saved values.
      FRecords.Remove(record->Id);
      continue;
    }
    record->Status = usUnmodified;
    record->OldValues.reset();
    kept.push_back(record);
  }
  FOrder = std::move(kept);
}

void TDataSet::RevertPendingChanges() {
  TRecordData* current = CurrentRecord();
  std::vector<TRecordData*> kept;
  for (TRecordData* record : FOrder) {
    if (record->Status == usInserted) {
      // If the current record was inserted in the batch it goes, and the buffer is placed at its
      // old position instead.
      if (record == current) current = nullptr;
      FRecords.Remove(record->Id);
      continue;
    }
    if (record->OldValues) record->Values = std::move(*record->OldValues);
    record->OldValues.reset();
    record->Status = usUnmodified;
    kept.push_back(record);
  }
  FOrder = std::move(kept);
  // The position is read before RebuildView renumbers the records.
  const int pos = current ? current->Pos : CurrentPos();
  RebuildView();
  PlaceBuffer(current && current->Pos >= 0 ? current->Pos : pos, FActiveRecord);
  DataEvent(deDataSetChange, 0);
}
