// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's size and date columns in the program's language.
#include "filecolumns.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QTreeView>

namespace {

// The columns of Qt's file model.
constexpr int SIZE_COLUMN = 1;
constexpr int TYPE_COLUMN = 2;
constexpr int DATE_COLUMN = 3;

}  // namespace

QVariant LocaleFileColumns::data(const QModelIndex& index, int role) const {
  const int column = index.column();
  auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
  if (role != Qt::DisplayRole || !files || (column != SIZE_COLUMN && column != DATE_COLUMN))
    return QIdentityProxyModel::data(index, role);
  const QFileInfo info = files->fileInfo(mapToSource(index));
  // A folder has no size of its own; Qt leaves its cell as it wants it.
  if (column == SIZE_COLUMN)
    return info.isDir() ? QIdentityProxyModel::data(index, role) : locale_.formattedDataSize(info.size());
  return locale_.toString(info.lastModified(), QLocale::ShortFormat);
}

void UseLocaleFileColumns(QFileDialog& dialog, const QLocale& locale) {
  dialog.setProxyModel(new LocaleFileColumns(locale, &dialog));
  if (auto* details = dialog.findChild<QTreeView*>()) {
    details->header()->setSectionResizeMode(TYPE_COLUMN, QHeaderView::ResizeToContents);
  }
}
