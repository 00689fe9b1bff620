#include "verifymode.h"

int VerifyDownload(const TVerifyRequest& Request, QTextStream& /*Out*/, QTextStream& Err) {
  Err << "dulosum: --verify is not built yet: " << Request.FileName << Qt::endl;
  return 2;
}
