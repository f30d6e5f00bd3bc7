// List lines that own their objects.
#include "app/data/ComponentKit.h"

void FreeItemObjects(TStrings* Items) {
  for (int i = 0; i < Items->Count(); ++i) delete Items->Objects(i);
  Items->Clear();
}
