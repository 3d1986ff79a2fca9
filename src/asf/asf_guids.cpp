/*
 * Parses written GUIDs into the 16-byte layout that ASF files store, and keeps a table of the
 * standard ones in that form. Because table and file share one layout, a GUID in a file is
 * recognised by comparing raw bytes. The table is built on first use by the same parser, and rows
 * are found by their position in AsfGuidRow.
 */
#include "asf/asf_guids.h"

#include <QList>
#include <cstring>

namespace orvane {

namespace {

// The value of one ASCII hex digit in either case, or -1 for any other character.
int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// REQUIRES: a text that GuidFromText accepts, since the result is dereferenced without a check.
Guid BuiltIn(const char* text) {
    // The table's texts are fixed and well-formed.
    return *GuidFromText(QString::fromLatin1(text));
}

}  // namespace

std::optional<Guid> GuidFromText(QStringView text) {
    static constexpr qsizetype kGroupLengths[] = {8, 4, 4, 4, 12};
    const QList<QStringView> groups = text.split(u'-');
    // split() keeps empty parts, so a doubled, leading or trailing dash gives a wrong number of
    // groups or an empty group, and both are refused.
    if (groups.size() != 5) {
        return std::nullopt;
    }
    Guid guid{};
    int next = 0;
    for (int g = 0; g < 5; ++g) {
        const QStringView group = groups[g];
        // Checked before any digit is read, which keeps `at + 1` below inside the group.
        if (group.size() != kGroupLengths[g]) {
            return std::nullopt;
        }
        const qsizetype pairs = group.size() / 2;
        for (qsizetype p = 0; p < pairs; ++p) {
            // The first three groups are stored little-endian: their pairs are taken from the
            // right.
            const qsizetype at = g < 3 ? (pairs - 1 - p) * 2 : p * 2;
            // In "75B22630" the first pair is at (4 - 1 - 0) * 2 = 6, so the bytes come out as 30
            // 26 B2 75. The fourth group "A6D9" is read from the left and gives A6 D9.
            const int high = HexDigit(group[at]);
            const int low = HexDigit(group[at + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // The group lengths give 4 + 2 + 2 + 2 + 6 = 16 bytes, so `next` fills the GUID
            // exactly and never passes its end.
            guid[next++] = static_cast<quint8>(high * 16 + low);
        }
    }
    return guid;
}

const std::array<Guid, kAsfGuidCount>& AsfGuids() {
    // The order must match AsfGuidRow, because AsfGuid uses the row as an index. A new GUID needs
    // its enum row, its text at the same place here and a larger kAsfGuidCount; with too few texts
    // the last entries would be left all zero. The static is built once, even when several threads
    // make the first call.
    static const std::array<Guid, kAsfGuidCount> table = {
        BuiltIn("75B22630-668E-11CF-A6D9-00AA0062CE6C"),
        BuiltIn("75B22636-668E-11CF-A6D9-00AA0062CE6C"),
        BuiltIn("33000890-E5B1-11CF-89F4-00A0C90349CB"),
        BuiltIn("D6E229D3-35DA-11D1-9034-00A0C90349BE"),
        BuiltIn("FEB103F8-12AD-4C64-840F-2A1D2F7AD48C"),
        BuiltIn("3CB73FD0-0C4A-4803-953D-EDF7B6228F0C"),
        BuiltIn("8CABDCA1-A947-11CF-8EE4-00C00C205365"),
        BuiltIn("B7DC0791-A9B7-11CF-8EE6-00C00C205365"),
        BuiltIn("5FBF03B5-A92E-11CF-8EE3-00C00C205365"),
        BuiltIn("86D15240-311D-11D0-A3A4-00A0C90348F6"),
        BuiltIn("1EFB1A30-0B62-11D0-A39B-00A0C90348F6"),
        BuiltIn("F487CD01-A951-11CF-8EE6-00C00C205365"),
        BuiltIn("D6E229DC-35DA-11D1-9034-00A0C90349BE"),
        BuiltIn("75B22635-668E-11CF-A6D9-00AA0062CE6C"),
        BuiltIn("75B22633-668E-11CF-A6D9-00AA0062CE6C"),
        BuiltIn("D2D0A440-E307-11D2-97F0-00A0C95EA850"),
        BuiltIn("2211B3FA-BD23-11D2-B4B7-00A0C955FC6E"),
        BuiltIn("7BF875CE-468D-11D1-8D82-006097C9A2B2"),
        BuiltIn("2211B3FB-BD23-11D2-B4B7-00A0C955FC6E"),
        BuiltIn("298AE614-2622-4C17-B935-DAE07EE9289C"),
        BuiltIn("2211B3FC-BD23-11D2-B4B7-00A0C955FC6E"),
        BuiltIn("1806D474-CADF-4509-A4BA-9AABCB96AAE8"),
        BuiltIn("F8699E40-5B4D-11CF-A8FD-00805F5C442B"),
        BuiltIn("BC19EFC0-5B4D-11CF-A8FD-00805F5C442B"),
        BuiltIn("59DACFC0-59E6-11D0-A3AC-00A0C90348F6"),
        BuiltIn("B61BE100-5B4E-11CF-A8FD-00805F5C442B"),
        BuiltIn("35907DE0-E415-11CF-A917-00805F5C442B"),
        BuiltIn("91BD222C-F21C-497A-8B6D-5AA86BFC0185"),
        BuiltIn("3AFB65E2-47EF-40F2-AC2C-70A90D71D343"),
    };
    return table;
}

const Guid& AsfGuid(AsfGuidRow row) {
    // The reference stays valid until the program ends, since the table is static.
    return AsfGuids()[static_cast<int>(row)];
}

bool GuidEquals(const Guid& guid, const char* bytes) {
    return std::memcmp(guid.data(), bytes, guid.size()) == 0;
}

}  // namespace orvane
