#pragma once

#include "KvtmlDocument.h"

#include <QtGlobal>

// The one name the kvtml reader module gives the tool: KvtmlDocument::read into document.
extern "C" Q_DECL_EXPORT void hangmanReadKvtml(const QByteArray &xml, const QString &translation, const QString &locale,
                                               KvtmlDocument *document);
