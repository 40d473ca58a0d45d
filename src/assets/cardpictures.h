// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card pictures compiled into the program, each decoded once at start-up
// and handed out from then on without decoding again.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <thread>

class QLabel;

// What a screen reader hears for a card seen from the back.
inline const QString BackName = QStringLiteral("рубашка");

class CardPictures {
public:
    CardPictures() = default;
    CardPictures(const CardPictures &) = delete;
    CardPictures &operator=(const CardPictures &) = delete;
    ~CardPictures();

    // Starts decoding every picture on two threads; the holders below wait for
    // it. Needs the application object, which knows the screen's pixel ratio.
    void startDecoding();

    // The two holders: the 36 faces (with the card back) and the 36 reward
    // pictures (with the cover). Loading again does nothing.
    void loadFaces();
    void loadRewards();
    bool facesLoaded() const { return facesLoaded_; }
    bool rewardsLoaded() const { return rewardsLoaded_; }

    const QPixmap &face(int index);
    const QPixmap &reward(int index);
    const QPixmap &back();
    const QPixmap &cover();
    static QIcon icon();

    // The named card's face or reward picture into the target, which then
    // also carries the card's name for screen readers; an unknown name leaves
    // the target as it was.
    void ShowCardFace(QLabel *target, const QString &name);
    void ShowCardPicture(QLabel *target, const QString &name);

    // Resource path of a picture by its image-control name.
    static QString resourcePath(const QString &imageName, bool twice = false);
    // How many pictures have been decoded in this process.
    static int decodeCount();

private:
    void waitForDecoding();

    // Decoded images, filled by the threads: faces 0..35, rewards 36..71, back, cover.
    std::array<QImage, 74> decoded_;
    std::array<std::thread, 2> workers_;
    bool started_ = false;

    std::array<QPixmap, 36> faces_;
    std::array<QPixmap, 36> rewards_;
    QPixmap back_, cover_;
    bool facesLoaded_ = false;
    bool rewardsLoaded_ = false;
};
