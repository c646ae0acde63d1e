#pragma once

#include "platform/qt/HelpFile.h"

#include <QUrl>

// A topic of a help file as HTML for a text browser: its title as the heading, then its body with
// the markup of the help file format. Links to other topics use helpTopicLink().
QString helpTopicHtml(const HelpFile &file, int topic);

QUrl helpTopicLink(int topic);
int linkedHelpTopic(const QUrl &link); // -1 when the link names no topic
