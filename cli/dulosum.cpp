#include <QCoreApplication>
#include <QTextStream>

#include "verifymode.h"

int main(int argc, char* argv[]) {
  QCoreApplication Application(argc, argv);
  QTextStream Out(stdout);
  QTextStream Err(stderr);
  const QStringList Arguments = QCoreApplication::arguments();
  if (Arguments.size() == 3 && Arguments[1] == QLatin1String("--verify"))
    return VerifyDownload({Arguments[2], std::nullopt}, Out, Err);
  Err << "dulosum: not built yet" << Qt::endl;
  return 2;
}
