#pragma once

#include "Commands.h"

#include <QByteArray>

// The list command's line of one record, "n<TAB>live|deleted<TAB>word<TAB>definition" and a line
// feed, in UTF-8 at the end of out: decoded from the record's bytes with no string between.
void appendListLine(qint64 recordNumber, const Commands::ListRecord &record, QByteArray &out);
