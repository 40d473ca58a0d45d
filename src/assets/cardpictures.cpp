// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cardpictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <atomic>

#include "../cards/catalogue.h"
#include "../platform.h"

namespace {

std::atomic<int> decodes{0};

constexpr int Back = 72, Cover = 73;

QString imageName(int slot)
{
    if (slot < 36)
        return FaceImageName(slot + 1);
    if (slot < 72)
        return RewardImageName(slot - 35);
    return slot == Back ? QStringLiteral("imgBack") : QStringLiteral("imgFon");
}

// The decoded pixels of one worker live in one block of memory, mapped and
// filled in one call instead of an allocation per picture: fresh memory is
// what start-up pays most for. The block goes when the last picture in it goes.
class Block {
public:
    static Block *make(qsizetype bytes)
    {
        uchar *p = platform::allocateFilled(size_t(bytes));
        return p ? new Block(p, bytes) : nullptr;
    }
    // An image over the next part of the block, holding a reference to it.
    QImage image(int width, int height)
    {
        const qsizetype bpl = (qsizetype(width) * 3 + 3) & ~qsizetype(3);
        Q_ASSERT(used_ + bpl * height <= size_);
        uchar *p = base_ + used_;
        used_ += bpl * height;
        ++refs_;
        return QImage(p, width, height, bpl, QImage::Format_RGB888, &Block::release, this);
    }
    static void release(void *block)
    {
        auto *b = static_cast<Block *>(block);
        if (--b->refs_ == 0) {
            platform::release(b->base_, size_t(b->size_));
            delete b;
        }
    }
    void done() { release(this); } // the maker's own reference

private:
    Block(uchar *base, qsizetype size) : base_(base), size_(size) {}
    uchar *base_;
    qsizetype size_;
    qsizetype used_ = 0;
    std::atomic<int> refs_{1};
};

QSize sizeOf(int slot, bool twice)
{
    const QSize s = slot < 36 || slot == Back ? QSize(71, 96) : QSize(284, 384);
    return twice ? s * 2 : s;
}

qsizetype bytesOf(int slot, bool twice)
{
    const QSize s = sizeOf(slot, twice);
    return ((qsizetype(s.width()) * 3 + 3) & ~qsizetype(3)) * s.height();
}

// Kept as 24-bit pixels: the pictures are opaque, and a quarter less memory
// to fill is a quarter less start-up time.
QImage decode(int slot, bool twice, Block *block, QImage &scratch)
{
    QImageReader reader(CardPictures::resourcePath(imageName(slot), twice));
    reader.read(&scratch); // reuses the scratch image's memory from one picture to the next
    ++decodes;
    QImage image;
    const QSize size = sizeOf(slot, twice);
    if (block && scratch.size() == size && scratch.format() == QImage::Format_RGB32) {
        image = block->image(size.width(), size.height());
        for (int y = 0; y < size.height(); ++y) {
            const QRgb *from = reinterpret_cast<const QRgb *>(scratch.constScanLine(y));
            uchar *to = image.scanLine(y);
            for (int x = 0; x < size.width(); ++x, to += 3) {
                to[0] = qRed(from[x]);
                to[1] = qGreen(from[x]);
                to[2] = qBlue(from[x]);
            }
        }
    } else {
        image = scratch.convertToFormat(QImage::Format_RGB888);
    }
    if (twice)
        image.setDevicePixelRatio(2.0);
    return image;
}

// Which pictures a worker decodes: each takes half of the reward pictures,
// one of them the faces and the back, the other the cover.
QList<int> slotsOf(int worker)
{
    QList<int> mine;
    for (int i = 0; i < 18; ++i)
        mine << 36 + worker * 18 + i;
    if (worker == 0) {
        for (int i = 0; i < 36; ++i)
            mine << i;
        mine << Back;
    } else {
        mine << Cover;
    }
    return mine;
}

} // namespace

CardPictures::~CardPictures() { waitForDecoding(); }

void CardPictures::startDecoding()
{
    if (started_)
        return;
    started_ = true;
    // Pictures drawn at twice the size are used only where the screen has more
    // than one pixel to a point, so a normal screen never pays for them.
    const bool twice = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    for (int w = 0; w < 2; ++w)
        workers_[w] = std::thread([this, w, twice] {
            const QList<int> mine = slotsOf(w);
            qsizetype bytes = 0;
            for (int slot : mine)
                bytes += bytesOf(slot, twice);
            Block *block = Block::make(bytes);
            QImage scratch;
            for (int slot : mine)
                decoded_[slot] = decode(slot, twice, block, scratch);
            if (block)
                block->done();
        });
}

void CardPictures::waitForDecoding()
{
    for (std::thread &t : workers_)
        if (t.joinable())
            t.join();
}

int CardPictures::decodeCount() { return decodes.load(); }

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

namespace {
QPixmap take(QImage &image)
{
    // No conversion: the pixmap shares the decoded pixels.
    return QPixmap::fromImage(std::exchange(image, QImage()), Qt::NoFormatConversion);
}
} // namespace

void CardPictures::loadFaces()
{
    if (facesLoaded_)
        return;
    startDecoding();
    waitForDecoding();
    for (int i = 0; i < 36; ++i)
        faces_[i] = take(decoded_[i]);
    back_ = take(decoded_[Back]);
    facesLoaded_ = true;
}

void CardPictures::loadRewards()
{
    if (rewardsLoaded_)
        return;
    startDecoding();
    waitForDecoding();
    for (int i = 0; i < 36; ++i)
        rewards_[i] = take(decoded_[36 + i]);
    cover_ = take(decoded_[Cover]);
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
