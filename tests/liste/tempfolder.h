// SPDX-License-Identifier: GPL-3.0-or-later
// A test with a temporary folder of its own, removed with everything in it
// when the test ends, and files put into it by name.
#pragma once

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

class TempFolderTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  std::string Path(const std::string& name) const {
    return dir_.filePath(QString::fromStdString(name)).toStdString();
  }
  std::string Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::string Folder() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};
