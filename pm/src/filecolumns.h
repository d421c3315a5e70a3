// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's size and date columns in the program's language.
#pragma once

#include <QIdentityProxyModel>
#include <QLocale>

class QFileDialog;

// Qt's file model writes sizes and dates in the system's locale ("92
// bytes", "16 Dec 2026 20:33:00"), whatever language the rest of the dialog
// speaks; this writes them as `locale` does ("92 Bytes", "16.12.26 20:33").
class LocaleFileColumns : public QIdentityProxyModel {
 public:
  LocaleFileColumns(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), locale_(locale) {}
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QLocale locale_;
};

// Gives the dialog's detail view those columns, and a type column as wide
// as its longest text ("Verzeichnis").
void UseLocaleFileColumns(QFileDialog& dialog, const QLocale& locale);
