#include "host/common/taskbar_theme_handler.h"

#include <string>

#include "contracts/taskbar_theme_contract.h"

namespace vantor {

TaskbarThemeHandler::TaskbarThemeHandler(runtime::Messenger& messenger, ReadFn read)
    : channel_(messenger, std::string(contracts::taskbar_theme::kChannel)), read_(std::move(read)) {
    runtime::StreamHandler stream;
    stream.onListen = [this](const runtime::Value&, runtime::EventSink sink) {
        sink_ = sink;
        last_ = read_ && read_();
        sink.success(runtime::Value(*last_));
    };
    stream.onCancel = [this](const runtime::Value&) { sink_.reset(); };
    channel_.setStreamHandler(std::move(stream));
}

TaskbarThemeHandler::~TaskbarThemeHandler() {
    channel_.setStreamHandler({});
}

void TaskbarThemeHandler::settingsChanged(std::u16string_view area) {
    if (area != u"ImmersiveColorSet") return;
    const bool light = read_ && read_();
    const bool changed = last_ != light;
    last_ = light;
    if (changed && sink_ && sink_->active()) sink_->success(runtime::Value(light));
}

}  // namespace vantor
