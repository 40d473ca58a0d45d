#include "cardpictures.h"

#include <QImageReader>
#include <QLabel>
#include <atomic>

#include "../cards/catalogue.h"

namespace {

std::atomic<int> decodes{0};

QPixmap decode(const QString &imageName)
{
    QImageReader reader(CardPictures::resourcePath(imageName));
    QImage image = reader.read();
    Q_ASSERT_X(!image.isNull(), "CardPictures", qPrintable(imageName));
    ++decodes;
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QString CardPictures::resourcePath(const QString &imageName)
{
    const bool jpeg = imageName.endsWith(QStringLiteral("Girl")) || imageName == QStringLiteral("imgFon");
    const QString ext = imageName == QStringLiteral("icon") ? QStringLiteral(".ico")
                        : jpeg                               ? QStringLiteral(".jpg")
                                                             : QStringLiteral(".png");
    return QStringLiteral(":/cards/") + imageName + ext;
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

QIcon CardPictures::icon() { return QIcon(resourcePath(QStringLiteral("icon"))); }

void CardPictures::ShowCardFace(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0)
        target->setPixmap(face(index));
}

void CardPictures::ShowCardPicture(QLabel *target, const QString &name)
{
    const int index = CardIndex(name).value();
    if (index != 0)
        target->setPixmap(reward(index));
}
