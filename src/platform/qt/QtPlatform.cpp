/*
 * Gathers the service members into one Platform, passing the input boxes their text rule.
 */
#include "platform/qt/QtPlatform.h"

QtPlatform::QtPlatform(QtInputBox::TextRule storableText)
    : m_input(std::move(storableText)),
      m_platform{m_messages, m_input, m_files, m_help, m_beeper, m_clock, m_random, m_printing}
{
}
