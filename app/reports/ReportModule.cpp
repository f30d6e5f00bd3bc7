// The report component and its record sources, made into the data module on first use and found
// by name afterwards.
#include "app/reports/ReportModule.h"

#include "app/data/ComponentKit.h"
#include "app/data/KvData.h"

namespace {

TfrDBDataSet* MakeRecordSource(const char* Name, TDataSet* DataSet) {
  auto* source = new TfrDBDataSet(dmGym);
  source->SetName(Name);
  source->SetDataSet(DataSet);
  return source;
}

}  // namespace

TReportModule ReportModule() {
  TReportModule module{};
  BindOptionalComponent(dmGym, module.rptPrint, "rptPrint");
  if (module.rptPrint) {
    BindComponent(dmGym, module.dbsPrint, "dbsPrint");
    BindComponent(dmGym, module.dbsDetail, "dbsDetail");
    return module;
  }
  module.dbsPrint = MakeRecordSource("dbsPrint", dmGym->adqprint);
  module.dbsDetail = MakeRecordSource("dbsDetail", dmGym->adtDetail);
  module.rptPrint = new TfrReport(dmGym);
  module.rptPrint->SetName("rptPrint");
  module.rptPrint->SetDataset(module.dbsPrint);
  return module;
}
