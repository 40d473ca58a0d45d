// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card pictures compiled into the program. Each is decoded the first time
// it is shown, on the thread that shows it, and kept: nothing is decoded before
// the first screen appears, and nothing twice.
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <array>
#include <bitset>

class QLabel;

// What a screen reader hears for a card seen from the back.
inline const QString BackName = QStringLiteral("рубашка");

class CardPictures {
public:
    CardPictures() = default;
    CardPictures(const CardPictures &) = delete;
    CardPictures &operator=(const CardPictures &) = delete;

    // Cards by catalogue index, 1..36.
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
    // Faces 0..35, rewards 36..71, the back, the cover.
    static constexpr int Slots = 74;
    const QPixmap &picture(int slot);

    std::array<QPixmap, Slots> pictures_;
    std::bitset<Slots> decoded_;
};
