// Checks the signature of the checksum file named by its first argument on
// a thread of its own, and ends when a line comes on its input, whatever the
// check is doing (by std::quick_exit when the second argument is "quick"):
// no gpg of the check may outlive the program.
#include <QFile>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "signature.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) return 2;
  const QString FileName = QFile::decodeName(argv[1]);
  QFile File(FileName);
  if (!File.open(QIODevice::ReadOnly)) return 3;
  const QByteArray Content = File.readAll();
  UseGpgLauncher(QStringLiteral(DULO_GPG_LAUNCHER));
  std::thread([FileName, Content] { CheckChecksumFile(FileName, Content); }).detach();
  std::string Line;
  std::getline(std::cin, Line);
  if (argc == 3 && std::strcmp(argv[2], "quick") == 0) std::quick_exit(0);
  return 0;
}
