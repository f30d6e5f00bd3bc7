// Helpers of the data sets the program reads and writes through, for the data module and the
// windows alike: the edit state of a record, posting a row that is given up when it fails, and
// holders that close data sets or keep their controls still until the work that needs it ends.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "data/DataSet.h"

// A record of DataSet is being edited or appended.
bool IsEditing(const TDataSet* DataSet);
// Puts DataSet into edit state unless a record is already being edited or appended.
void EditRecord(TDataSet* DataSet);
// Drops the record being edited or appended, if any.
void CancelEditing(TDataSet* DataSet);
// Fills the row being appended or edited and posts it; when either fails the half-made row is
// cancelled and the error goes on.
void PostRow(TDataSet* DataSet, const std::function<void()>& Fill);

// Closes data sets, in the order given, when the work that opened them ends, whichever way it
// ends.
class TCloseAfter {
 public:
  explicit TCloseAfter(TDataSet* DataSet) : FDataSets{DataSet} {}
  explicit TCloseAfter(std::initializer_list<TDataSet*> DataSets) : FDataSets(DataSets) {}
  ~TCloseAfter() {
    for (TDataSet* dataSet : FDataSets) dataSet->Close();
  }
  TCloseAfter(const TCloseAfter&) = delete;
  TCloseAfter& operator=(const TCloseAfter&) = delete;

 private:
  std::vector<TDataSet*> FDataSets;
};

// Keeps a data set's controls from following it while it is read again or walked through; they
// follow again when the holder goes, however the work ends.
class TDisabledControls {
 public:
  explicit TDisabledControls(TDataSet* DataSet) : FDataSet(DataSet) { FDataSet->DisableControls(); }
  ~TDisabledControls() { FDataSet->EnableControls(); }
  TDisabledControls(const TDisabledControls&) = delete;
  TDisabledControls& operator=(const TDisabledControls&) = delete;

 private:
  TDataSet* FDataSet;
};
