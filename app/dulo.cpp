#include "application.h"
#include "dulomain.h"

int main(int argc, char** argv) {
  TApplication App(argc, argv);
  App.SetTitle(QStringLiteral("Ombrisk"));
  App.CreateForm<TDuloMainForm>();
  return App.Run();
}
