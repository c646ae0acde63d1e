#pragma once

#include "KvtmlDocument.h"

// KvtmlDocument::read through the kvtml reader module, which the tool loads, and libxml2 with it, only
// for import-kvtml: every other command starts without them. When the module cannot be loaded, the
// document's error says why.
KvtmlDocument readKvtmlDocument(const QByteArray &xml, const QString &translation, const QString &locale);
