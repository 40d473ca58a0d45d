// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardpictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>

#include "../cards/catalogue.h"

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

const QPixmap &CardPictures::picture(int slot)
{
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
    return QStringLiteral(":/cards/") + imageName + (twice ? QStringLiteral("@2x") : QString())
           + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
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

void CardPictures::ShowCardFace(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0) {
        target->setPixmap(face(index));
        target->setAccessibleName(name); // a screen reader reads the card a slot shows
    }
}

void CardPictures::ShowCardPicture(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0) {
        target->setPixmap(reward(index));
        target->setAccessibleName(name);
    }
}
