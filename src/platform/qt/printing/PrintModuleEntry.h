#pragma once

#include "platform/PrintService.h"

#include <QtGlobal>

// The one name the print module gives the game: a print service it owns from then on.
extern "C" Q_DECL_EXPORT PrintService *hangmanPrintService();
