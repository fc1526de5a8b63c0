// Tests of the game core: a headless application, and the helper modes the permission tests run.
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/core/Ayudante.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (int r = AtiendeAyudante(argc, argv); r >= 0) return r;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
