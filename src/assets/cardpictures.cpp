// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardpictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <utility>

#include "../cards/catalogue.h"
#include "../shell/language.h"
#include "picturesum.h"

namespace {

int decodes = 0;

constexpr int Back = 72, Cover = 73;

QString imageName(int slot)
{
    if (slot < 36)
        return FaceImageName(slot + 1);
    if (slot < 72)
        return RewardImageName(slot - 35);
    return slot == Back ? QStringLiteral("imgBack") : QStringLiteral("imgFon");
}

} // namespace

QString CardPictures::ComingText() { return QCoreApplication::translate("CardPictures", "Загрузка картинки…"); }

CardPictures::~CardPictures()
{
    if (!file_.isEmpty())
        QResource::unregisterResource(reinterpret_cast<const uchar *>(file_.constData()));
}

// The SHA-256 of the pictures' file of the language in use.
static QByteArray expectedSum()
{
    for (const PicturesSum *s = PicturesSums; s->language; ++s)
        if (QLatin1String(s->language) == Language::current())
            return s->sha256;
    return {};
}

bool CardPictures::arrive(const QByteArray &file)
{
    // Only the language in use: another's lacks this language's pictures.
    const QByteArray sum = expectedSum();
    if (sum.isEmpty() || QCryptographicHash::hash(file, QCryptographicHash::Sha256).toHex() != sum)
        return false;
    if (here_)
        return true;
    file_ = file;
    if (!QResource::registerResource(reinterpret_cast<const uchar *>(file_.constData()))) {
        file_.clear();
        return false;
    }
    here_ = true;
    for (const Waiting &w : std::exchange(waiting_, {}))
        if (w.target && w.target->pixmap().cacheKey() == w.shown)
            w.target->setPixmap(picture(w.slot));
    return true;
}

const QPixmap &CardPictures::picture(int slot)
{
    if (!here_) {
        static const QPixmap none;
        return none;
    }
    if (!decoded_.test(slot)) {
        decoded_.set(slot); // once, even where a picture would not decode
        // Pictures drawn at twice the size are used only where the screen has
        // more than one pixel to a point, so a normal screen never pays for them.
        const bool twice = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
        // The format named outright: guessing it would load every image plugin.
        const QString path = resourcePath(imageName(slot), twice);
        QImageReader reader(path, path.endsWith(QStringLiteral(".jpg")) ? "jpeg" : "png");
        reader.setAutoDetectImageFormat(false);
        QImage image = reader.read();
        ++decodes;
        if (twice)
            image.setDevicePixelRatio(2.0);
        pictures_[slot] = QPixmap::fromImage(std::move(image));
    }
    return pictures_[slot];
}

int CardPictures::decodeCount() { return decodes; }

// The pictures are compiled into this static library; registering them from
// code that is always linked keeps the linker from dropping them.
static bool registerPictures()
{
    Q_INIT_RESOURCE(cards);
    return true;
}

QString CardPictures::resourcePath(const QString &imageName, bool twice)
{
    [[maybe_unused]] static const bool registered = registerPictures();
    const bool jpeg = imageName.endsWith(QStringLiteral("Girl")) || imageName == QStringLiteral("imgFon");
    // The icon file holds the classic 16-colour image; larger screens get a PNG.
    if (imageName == QStringLiteral("icon") && !twice)
        return QStringLiteral(":/cards/icon.ico");
    const QString file = imageName + (twice ? QStringLiteral("@2x") : QString())
                         + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
    // A picture that carries words has its own for each language but the
    // game's own, in the language's folder.
    const QString language = QStringLiteral(":/cards/") + Language::current() + u'/' + file;
    if (Language::current() != Language::Own && QFile::exists(language))
        return language;
    return QStringLiteral(":/cards/") + file;
}

const QPixmap &CardPictures::face(int index) { return picture(index - 1); }
const QPixmap &CardPictures::reward(int index) { return picture(35 + index); }
const QPixmap &CardPictures::back() { return picture(Back); }
const QPixmap &CardPictures::cover() { return picture(Cover); }

QIcon CardPictures::icon()
{
    QIcon icon(resourcePath(QStringLiteral("icon")));
    icon.addFile(resourcePath(QStringLiteral("icon"), true));
    return icon;
}

// In the picture's place while it is coming: the target's background, a
// card's outline and the words, at the target's size, so that nothing moves
// when the picture comes.
static QPixmap standIn(const QLabel *target)
{
    const QSize size = target->contentsRect().size().expandedTo(QSize(8, 8));
    const qreal ratio = target->devicePixelRatioF();
    QPixmap p(size * ratio);
    p.setDevicePixelRatio(ratio);
    p.fill(target->palette().color(target->backgroundRole()));
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(target->palette().color(QPalette::Dark), 1, Qt::DashLine));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    QFont font = target->font();
    font.setPixelSize(11);
    font.setBold(false);
    font.setItalic(false);
    painter.setFont(font);
    painter.setPen(target->palette().color(QPalette::WindowText));
    painter.drawText(QRect(QPoint(0, 0), size).adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                     CardPictures::ComingText());
    return p;
}

void CardPictures::show(QLabel *target, int slot)
{
    std::erase_if(waiting_, [target](const Waiting &w) { return !w.target || w.target == target; });
    if (here_) {
        target->setPixmap(picture(slot));
        return;
    }
    const QPixmap p = standIn(target);
    target->setPixmap(p);
    waiting_.push_back({target, slot, p.cacheKey()});
}

void CardPictures::ShowCardFace(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0) {
        show(target, index - 1);
        target->setAccessibleName(CardTitle(name)); // a screen reader reads the card a slot shows
    }
}

void CardPictures::ShowCardPicture(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0) {
        show(target, 35 + index);
        target->setAccessibleName(CardTitle(name));
    }
}

void CardPictures::ShowBack(QLabel *target) { show(target, Back); }
void CardPictures::ShowCover(QLabel *target) { show(target, Cover); }
