// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardpictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>

#include "../cards/catalogue.h"
#include "../platform.h"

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

// One stretch of address space that the pictures fill from its start, never
// giving any back. Memory that the process gets from the system costs a fault
// for each page first written; taken in large pages, a picture costs one
// fault or none.
class PictureMemory {
public:
    // Room for every picture drawn at twice the size (69 MiB), with room to spare.
    static constexpr std::size_t Size = std::size_t(128) << 20;

    PictureMemory() : base_(static_cast<uchar *>(platform::reserveMemory(Size))) {}
    ~PictureMemory()
    {
        if (base_)
            platform::releaseMemory(base_, Size);
    }
    PictureMemory(const PictureMemory &) = delete;
    PictureMemory &operator=(const PictureMemory &) = delete;

    // Null when the stretch is full or the system gave none.
    uchar *take(std::size_t bytes)
    {
        bytes = (bytes + 63) & ~std::size_t(63);
        if (!base_ || Size - used_ < bytes || !platform::commitMemory(base_ + used_, bytes))
            return nullptr;
        uchar *at = base_ + used_;
        used_ += bytes;
        return at;
    }

private:
    uchar *base_;
    std::size_t used_ = 0;
};

// An image to decode into, in the pictures' memory where it is the kind a
// pixmap keeps as it is (other kinds would be converted, and the memory lost);
// otherwise a null image, for the reader to allocate itself.
QImage CardPictures::blankFor(QSize size, QImage::Format format)
{
    if (format != QImage::Format_RGB32 || size.isEmpty())
        return {};
    if (!memory_)
        memory_ = std::make_shared<PictureMemory>();
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    uchar *at = memory_->take(std::size_t(bytesPerLine) * size.height());
    if (!at)
        return {};
    return QImage(at, size.width(), size.height(), bytesPerLine, format,
                  [](void *owner) { delete static_cast<std::shared_ptr<PictureMemory> *>(owner); },
                  new std::shared_ptr<PictureMemory>(memory_));
}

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
        QImage image = blankFor(reader.size(), reader.imageFormat());
        if (!reader.read(&image))
            image = QImage();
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
