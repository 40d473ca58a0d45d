#!/usr/bin/perl
# SPDX-FileCopyrightText: 2026 The Morvast developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the builds other than the game's own take from the catalogues in
# translations/. The browser page's scripts say a text as tr('…'), its HTML
# marks one with data-tr (the element's text) or data-tr-attr="NAME" (that
# attribute's value); the source texts are Russian, as the game's are.
#   catalogues.pl extract FILE...          the page's texts, as lines lupdate reads
#   catalogues.pl fill INDEX.html TS...    the page with every language's
#                                          texts put in (@TEXTS@, data-tr-all)
#   catalogues.pl manifest JSON TS         the installed app's manifest in
#                                          TS's language: its "lang" and its
#                                          description (the page's texts)
#   catalogues.pl nsis NSI TS...           the installer's languages, the
#                                          game's own first (NSIS's language
#                                          files, the game's language each
#                                          keeps, and NSI's one text, the
#                                          shortcut's comment, in each)
use strict;
use warnings;
# UTF-8 throughout, handled as bytes: every mark the tool looks for is ASCII,
# and perl-base, which every Debian has, carries no encoding layer.
binmode STDOUT;

sub slurp { my ($f) = @_; open my $h, '<:raw', $f or die "$f: $!\n"; local $/; return <$h>; }
sub unjs { my ($s) = @_; $s =~ s/\\(.)/$1 eq 'n' ? "\n" : $1/ge; return $s; }
sub unhtml { my ($s) = @_; $s =~ s/&lt;/</g; $s =~ s/&gt;/>/g; $s =~ s/&quot;/"/g; $s =~ s/&#39;|&apos;/'/g; $s =~ s/&amp;/&/g; return $s; }
sub html { my ($s) = @_; $s =~ s/&/&amp;/g; $s =~ s/</&lt;/g; $s =~ s/>/&gt;/g; $s =~ s/"/&quot;/g; return $s; }

# Every text of the page's files, in the order met.
sub texts {
    my @found;
    for my $f (@_) {
        my $s = slurp($f);
        # tr('…'), tr('…' + '…') (a text written over several lines) and
        # trIn(language, '…').
        while ($s =~ /\b(?:tr\(|trIn\(\s*\w+\s*,)\s*((?:(['"])(?:(?!\2)[^\\]|\\.)*\2\s*\+\s*)*(['"])(?:(?!\3)[^\\]|\\.)*\3)/g) {
            my $pieces = $1;
            my $text = '';
            $text .= unjs($2) while $pieces =~ /(['"])((?:(?!\1)[^\\]|\\.)*)\1/g;
            push @found, $text;
        }
        push @found, unhtml($1) while $s =~ /<(?:\w+)\b[^>]*\bdata-tr(?:-all)?\b(?!-)[^>]*>([^<]+)</g;
        while ($s =~ /<\w+\b([^>]*\bdata-tr-attr="([\w-]+)"[^>]*)>/g) {
            my ($attrs, $name) = ($1, $2);
            push @found, unhtml($1) if $attrs =~ /\b\Q$name\E="([^"]*)"/;
        }
    }
    return @found;
}

sub cquote { my ($s) = @_; $s =~ s/\\/\\\\/g; $s =~ s/"/\\"/g; $s =~ s/\n/\\n/g; return "\"$s\""; }
sub jquote {
    my ($s) = @_;
    $s =~ s/\\/\\\\/g; $s =~ s/"/\\"/g; $s =~ s/\n/\\n/g; $s =~ s/</\\u003c/g;
    return "\"$s\"";
}

# The "Page" context of a catalogue: source => translation.
sub catalogue {
    my ($ts) = @_;
    my %t;
    my $s = slurp($ts);
    while ($s =~ m{<context>\s*<name>Page</name>(.*?)</context>}gs) {
        my $c = $1;
        while ($c =~ m{<message>\s*<source>(.*?)</source>.*?<translation(?:\s+type="(\w+)")?>(.*?)</translation>}gs) {
            next if defined $2 && ($2 eq 'unfinished' || $2 eq 'vanished' || $2 eq 'obsolete');
            $t{unhtml($1)} = unhtml($3) if length $3;
        }
    }
    return \%t;
}
sub language { my ($ts) = @_; $ts =~ m{morvast_([\w]+)\.ts$} or die "$ts: not a catalogue\n"; return $1; }

# NSIS's language file for a catalogue's language, by its code.
my %nsis = (
    af => 'Afrikaans', ar => 'Arabic', be => 'Belarusian', bg => 'Bulgarian', ca => 'Catalan', cs => 'Czech',
    da => 'Danish', de => 'German', el => 'Greek', en => 'English', eo => 'Esperanto', es => 'Spanish',
    et => 'Estonian', eu => 'Basque', fa => 'Farsi', fi => 'Finnish', fr => 'French', ga => 'Irish',
    gl => 'Galician', he => 'Hebrew', hi => 'Hindi', hr => 'Croatian', hu => 'Hungarian', hy => 'Armenian',
    id => 'Indonesian', is => 'Icelandic', it => 'Italian', ja => 'Japanese', ka => 'Georgian', kk => 'Kazakh',
    ko => 'Korean', lt => 'Lithuanian', lv => 'Latvian', mk => 'Macedonian', ms => 'Malay', nb => 'Norwegian',
    nl => 'Dutch', nn => 'NorwegianNynorsk', pl => 'Polish', pt => 'Portuguese', pt_BR => 'PortugueseBR',
    ro => 'Romanian', ru => 'Russian', sk => 'Slovak', sl => 'Slovenian', sq => 'Albanian', sr => 'Serbian',
    sv => 'Swedish', th => 'Thai', tr => 'Turkish', uk => 'Ukrainian', uz => 'Uzbek', vi => 'Vietnamese',
    zh_CN => 'SimpChinese', zh_TW => 'TradChinese',
);

my $what = shift @ARGV // '';
if ($what eq 'extract') {
    my %seen;
    print "// The browser page's texts, for lupdate: made by tools/catalogues.pl.\n";
    for my $t (texts(@ARGV)) {
        next if $seen{$t}++;
        print 'QT_TRANSLATE_NOOP("Page", ', cquote($t), ");\n";
    }
} elsif ($what eq 'fill') {
    my ($index, @ts) = @ARGV;
    my $page = slurp($index);
    my (%tables, @languages);
    for my $ts (sort @ts) {
        my $l = language($ts);
        next if $l eq 'ru';
        push @languages, $l;
        $tables{$l} = catalogue($ts);
    }
    my $json = '{' . join(',', map {
        my $t = $tables{$_};
        jquote($_) . ':{' . join(',', map { jquote($_) . ':' . jquote($t->{$_}) } sort keys %$t) . '}'
    } @languages) . '}';
    $page =~ s/\@TEXTS\@/$json/g;
    # What must be read with no script at all says it in every language.
    $page =~ s{<(\w+)([^>]*)\bdata-tr-all\b([^>]*)>([^<]+)</\1>}{
        my ($tag, $attrs, $text) = ($1, "$2$3", unhtml($4));
        $attrs =~ s/\s+$//;
        join('', "<$tag lang=\"ru\"$attrs>" . html($text) . "</$tag>",
             map { "<$tag lang=\"$_\"$attrs>" . html($tables{$_}{$text} // $text) . "</$tag>" } @languages)
    }ge;
    print $page;
} elsif ($what eq 'manifest') {
    my ($json, $ts) = @ARGV;
    my ($l, $t) = (language($ts), catalogue($ts));
    my $m = slurp($json);
    $m =~ s/("lang":\s*)"[^"]*"/$1"$l"/;
    $m =~ s{("description":\s*)"([^"]*)"}{ $1 . '"' . ($t->{$2} // die "catalogues: \"$2\" is not translated in $ts\n") . '"' }e;
    print $m;
} elsif ($what eq 'nsis') {
    my ($nsi, @ts) = @ARGV;
    my ($comment) = texts($nsi);
    die "catalogues: no tr('…') in $nsi\n" unless defined $comment;
    my %tables = map { (language($_) => catalogue($_)) } @ts;
    my @languages = ('ru', grep { $_ ne 'ru' } map { language($_) } sort @ts);
    print "; The installer's languages, from translations/: made by tools/catalogues.pl.\n";
    my %names;
    for my $l (@languages) {
        my $name = $nsis{$l} // $nsis{(split /_/, $l)[0]} // die "catalogues: no NSIS language for $l\n";
        $names{$l} = $name;
        print "!insertmacro MUI_LANGUAGE \"$name\"\n";
        print "LangString GameLanguage \${LANG_\U$name\E} \"$l\"\n";
        (my $said = ($l eq 'ru' ? $comment : $tables{$l}{$comment} // $comment)) =~ s/(\$|")/$1 eq '"' ? '$\\"' : '$$'/ge;
        print "LangString ShortcutComment \${LANG_\U$name\E} \"$said\"\n";
    }
    # The side picture's aces carry the language's marks: each language but
    # Russian puts its own (SIDE-LANG.bmp beside SIDE.bmp) in the default's place.
    print "!macro SIDE_PICTURE STEM\n";
    for my $l (grep { $_ ne 'ru' } @languages) {
        print "    \${If} \$LANGUAGE == \${LANG_\U$names{$l}\E}\n";
        print "        File \"/oname=\$PLUGINSDIR\\modern-wizard.bmp\" \"\${STEM}-$l.bmp\"\n";
        print "    \${EndIf}\n";
    }
    print "!macroend\n";
} else {
    die "usage: catalogues.pl extract FILE... | fill INDEX.html TS... | manifest JSON TS | nsis NSI TS...\n";
}
