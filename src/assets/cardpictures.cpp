#include "cardpictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <atomic>

#include "../cards/catalogue.h"

namespace {

std::atomic<int> decodes{0};

// Pictures drawn at twice the size are used only where the screen has more
// than one pixel to a point, so a normal screen never pays for them.
bool highDpi() { return qGuiApp && qGuiApp->devicePixelRatio() > 1.0; }

QPixmap decode(const QString &imageName)
{
    const bool twice = highDpi();
    QImageReader reader(CardPictures::resourcePath(imageName, twice));
    QImage image = reader.read();
    Q_ASSERT_X(!image.isNull(), "CardPictures", qPrintable(imageName));
    ++decodes;
    if (twice)
        image.setDevicePixelRatio(2.0);
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QString CardPictures::resourcePath(const QString &imageName, bool twice)
{
    const bool jpeg = imageName.endsWith(QStringLiteral("Girl")) || imageName == QStringLiteral("imgFon");
    // The icon file holds the classic 16-colour image; larger screens get a PNG.
    if (imageName == QStringLiteral("icon") && !twice)
        return QStringLiteral(":/cards/icon.ico");
    return QStringLiteral(":/cards/") + imageName + (twice ? QStringLiteral("@2x") : QString())
           + (jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png"));
}

int CardPictures::decodeCount() { return decodes.load(); }

void CardPictures::loadFaces()
{
    if (facesLoaded_)
        return;
    for (int i = 1; i <= 36; ++i)
        faces_[i - 1] = decode(FaceImageName(i));
    back_ = decode(QStringLiteral("imgBack"));
    facesLoaded_ = true;
}

void CardPictures::loadRewards()
{
    if (rewardsLoaded_)
        return;
    for (int i = 1; i <= 36; ++i)
        rewards_[i - 1] = decode(RewardImageName(i));
    cover_ = decode(QStringLiteral("imgFon"));
    rewardsLoaded_ = true;
}

const QPixmap &CardPictures::face(int index)
{
    loadFaces();
    return faces_.at(index - 1);
}

const QPixmap &CardPictures::reward(int index)
{
    loadRewards();
    return rewards_.at(index - 1);
}

const QPixmap &CardPictures::back()
{
    loadFaces();
    return back_;
}

const QPixmap &CardPictures::cover()
{
    loadRewards();
    return cover_;
}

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
