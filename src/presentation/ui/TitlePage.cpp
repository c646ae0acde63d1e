#include "presentation/ui/TitlePage.h"

#include "presentation/forms/FormDefinitions.h"
#include "presentation/Twips.h"
#include "platform/Clock.h"
#include "presentation/VenetianBlind.h"
#include "presentation/forms/ShippedPicture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace {
const TwipsRect ClientArea{1305, 2025, 6225, 1980};
const TwipsRect OrbTitleArea{0, 0, 6225, 2010};
} // namespace

TitlePage::TitlePage(Clock &clock)
    // A splash screen: the desktop shows it above everything and keeps it out of task bars and window lists.
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_pacing(clock), m_sequence(*this)
{
    setObjectName(QStringLiteral("HMTitlePage"));
    setWindowTitle(QStringLiteral("Title"));
    setGeometry(twipsToPixels(ClientArea));
    setAttribute(Qt::WA_OpaquePaintEvent);

    // The window's own picture, the maker banner, on black; the banners are two rows taller than the window.
    m_surface = QImage(size(), QImage::Format_RGB32);
    m_surface.fill(Qt::black);
    QPainter(&m_surface).drawImage(0, 0, shippedPicture(Pictures::MakerBanner));

    m_productBanner = new QLabel(this);
    m_productBanner->setObjectName(QStringLiteral("OrbTitle"));
    m_productBanner->setGeometry(twipsToPixels(OrbTitleArea));
    m_productBanner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_productBanner->setAccessibleName(QStringLiteral("Wendle Hangman"));
    m_productBanner->hide();
    // Read in the interface's language; the caption stays as it is.
    setAccessibleName(QCoreApplication::translate("HMTitlePage", "Title"));
    setAccessibleDescription(QCoreApplication::translate("HMTitlePage", "%1 presents Wendle Hangman").arg(MakerName));

    m_timer = clock.newTimer([this] {
        m_timer->start(TitleSequence::TickMs);
        m_sequence.timerTicked();
    });
    m_sequence.Form_Load();
}

TitlePage::~TitlePage()
{
    setHourglass(false);
}

bool TitlePage::timerRunning() const
{
    return m_timer->isActive();
}

void TitlePage::VenetianBlindVert(QLabel *Source, qint16 StripeWidth, qint16 msecdelay, std::function<void()> finished)
{
    const QImage picture = Source->pixmap().toImage();
    const BlindSource source{double(Source->width()), double(Source->height()), Source->x(), Source->y()};
    ::VenetianBlindVert(
        source, StripeWidth, msecdelay, m_pacing,
        [this, picture](const QRect &from, const QPoint &to) {
            QPainter painter(&m_surface);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(to, picture, from);
        },
        [this] { repaint(); }, std::move(finished));
}

void TitlePage::setHourglass(bool on)
{
    if (on == m_hourglass)
        return;
    m_hourglass = on;
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void TitlePage::setTimerEnabled(bool enabled)
{
    if (!enabled)
        m_timer->stop();
    else if (!m_timer->isActive()) // enabling a running timer does not restart its count
        m_timer->start(TitleSequence::TickMs);
}

void TitlePage::revealProductBanner()
{
    // Decoded only now, about a second after the start, rather than in the launch's path; and not through
    // the pixmap cache, which would hold it for the whole game after the title is gone.
    m_productBanner->setPixmap(QPixmap::fromImage(shippedPicture(Pictures::ProductBanner)));
    VenetianBlindVert(m_productBanner, TitleSequence::StripeWidth, TitleSequence::RevealMs, [this] {
        m_productBanner->show(); // from now on the banner repaints itself, over the window's own picture
        m_sequence.revealFinished();
    });
}

void TitlePage::prepareMainWindow()
{
    if (m_prepareMain)
        m_prepareMain();
}

void TitlePage::hideTitle()
{
    hide();
    // Never shown again: its pictures and its window's buffer would stay for the whole game.
    m_surface = QImage();
    m_productBanner->setPixmap(QPixmap());
    destroy();
}

void TitlePage::showMainWindow()
{
    if (m_showMain)
        m_showMain();
}

bool TitlePage::event(QEvent *event)
{
    // The timer runs from the first showing; activation brings the hourglass (and enables it again).
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)
        m_sequence.Form_Activate();
    return QWidget::event(event);
}

void TitlePage::paintEvent(QPaintEvent *)
{
    QPainter(this).drawImage(0, 0, m_surface);
}

void TitlePage::closeEvent(QCloseEvent *event)
{
    // The sequence cannot be cut short; once it has ended the window stays loaded, hidden.
    event->ignore();
}
