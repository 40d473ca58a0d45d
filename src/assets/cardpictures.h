// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The card pictures. Each is decoded the first time it is shown, on the thread
// that shows it, and kept: nothing is decoded before the first screen appears,
// and nothing twice. A desktop build has them compiled in; in a browser they
// are a file of the site that arrives after the first screen, and until then a
// screen shows in each picture's place that it is coming.
#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <bitset>
#include <vector>

#include "../cards/catalogue.h" // BackName()

class QLabel;

class CardPictures {
public:
    enum class Start { Here, Coming };
    explicit CardPictures(Start start = Start::Here) : here_(start == Start::Here) {}
    ~CardPictures();
    CardPictures(const CardPictures &) = delete;
    CardPictures &operator=(const CardPictures &) = delete;

    // Whether the pictures are here to be shown.
    bool here() const { return here_; }
    // The pictures' file has come: true when it is this build's, and then each
    // target still waiting shows its picture. Another file is refused, and
    // nothing changes.
    bool arrive(const QByteArray &file);

    // Cards by catalogue index, 1..36; null while the pictures are coming.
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
    void ShowBack(QLabel *target);
    void ShowCover(QLabel *target);
    // What a target shows while its picture is coming, in the language in use.
    static QString ComingText();

    // Resource path of a picture by its image-control name.
    static QString resourcePath(const QString &imageName, bool twice = false);
    // How many pictures have been decoded in this process.
    static int decodeCount();

private:
    // Faces 0..35, rewards 36..71, the back, the cover.
    static constexpr int Slots = 74;
    const QPixmap &picture(int slot);
    void show(QLabel *target, int slot);

    std::array<QPixmap, Slots> pictures_;
    std::bitset<Slots> decoded_;
    bool here_;
    QByteArray file_; // registered while the pictures are here from a file
    // Targets showing that their picture is coming, and what they wait for.
    struct Waiting {
        QPointer<QLabel> target;
        int slot;
        qint64 shown; // the stand-in's key: a target given anything else since has stopped waiting
    };
    std::vector<Waiting> waiting_;
};
