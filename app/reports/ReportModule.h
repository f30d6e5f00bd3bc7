// The report module: the report component rptPrint that every report of the program is built in,
// with its record sources dbsPrint over the data module's print query adqprint and dbsDetail over
// its detail table adtDetail.
#pragma once

#include "report/FR_Class.h"
#include "report/FR_DBSet.h"

struct TReportModule {
  TfrReport* rptPrint;
  TfrDBDataSet* dbsPrint;
  TfrDBDataSet* dbsDetail;
};

// The report component and its record sources, made the first time a report needs them. A
// template looks its record sources up, and the fitness cards' memos the print query, among the
// components of the report's owner; so the three are made with the data module as their owner,
// beside the print query, and go with it.
TReportModule ReportModule();
