<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>Registration</name>
    <message numerus="yes">
        <source>Имя игрока слишком длинное для имени файла: сократите его на %n символ(ов).</source>
        <translation>
            <numerusform>Имя игрока слишком длинное для имени файла: сократите его на %n символ.</numerusform>
            <numerusform>Имя игрока слишком длинное для имени файла: сократите его на %n символа.</numerusform>
            <numerusform>Имя игрока слишком длинное для имени файла: сократите его на %n символов.</numerusform>
        </translation>
    </message>
</context>
</TS>
