/*
 * Reads a notification template from an imported item, decoding the escaped characters in its
 * title and body.
 */
#include "core/definitions/local_notification_data.h"

#include "core/definitions/item_reader.h"
#include "core/utils/text.h"

namespace tarnholt::Data {

namespace {

// A malformed escape is reported with the path of its field, so the faulty entry can be found in
// the data.
std::string ReadEscapedText(const ItemReader& item, std::string_view path) {
    const std::optional<std::string> text = Utils::DecodeEncodedNonAsciiCharacters(item.Text(path));
    if (!text) item.Fail(path, "an escaped character is not hexadecimal");
    return *text;
}

}  // namespace

void LocalNotificationData::SetData(const ItemReader& item) {
    itemId = item.Id();
    isTimeFromInstall = item.Bool("C.itfi");
    isLapseNotification = item.Bool("C.iln");
    // A missing delay or day count stays distinct from 0 by reading as -1.
    time = item.Float("C.t", -1);
    day = item.Int("C.dy", -1);
    name = ReadEscapedText(item, "C.n");
    description = ReadEscapedText(item, "C.dsc");
    analyticsEventName = item.String("AN.aen");
}

}  // namespace tarnholt::Data
