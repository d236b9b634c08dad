/* A scanner device for the tests whose every read fails with a jam. The library's own test device
   cancels its reader thread asynchronously, which deadlocks when the cancel lands inside the
   reader's malloc; this one has no thread, so a failed scan ends the same way every time. */
#include <sane/sane.h>
#include <sane/saneopts.h>

#include <string.h>

static const SANE_Device kDevice = { "0", "Zelk", "Jammed", "flatbed scanner" };
/* The SANE interface passes no count: the NULL entry ends the list. */
static const SANE_Device* kDevices[] = { &kDevice, NULL };
static const SANE_Range kResolutions = { 10, 600, 1 };
/* Static storage zeroes the fields that sane_jammed_init leaves unset. */
static SANE_Option_Descriptor kOptions[2];
/* Shared by all handles and kept across close and open, so a test may find the value an earlier
   one set. */
static SANE_Int g_resolution = 50;
/* Only its address is used, as a handle that is not null; no function here reads it. */
static int g_handle;

SANE_Status sane_jammed_init(SANE_Int* version, SANE_Auth_Callback authorize)
{
    (void)authorize;
    if (version)
        *version = SANE_VERSION_CODE(1, 0, 0);
    /* Option 0 holds the number of options by SANE convention, and has an empty name. It can be
       read but not set, hence no SOFT_SELECT. */
    kOptions[0].name = "";
    kOptions[0].title = SANE_TITLE_NUM_OPTIONS;
    kOptions[0].type = SANE_TYPE_INT;
    kOptions[0].size = sizeof(SANE_Word);
    kOptions[0].cap = SANE_CAP_SOFT_DETECT;
    kOptions[1].name = SANE_NAME_SCAN_RESOLUTION;
    kOptions[1].title = SANE_TITLE_SCAN_RESOLUTION;
    kOptions[1].desc = SANE_DESC_SCAN_RESOLUTION;
    kOptions[1].type = SANE_TYPE_INT;
    kOptions[1].unit = SANE_UNIT_DPI;
    kOptions[1].size = sizeof(SANE_Word);
    kOptions[1].cap = SANE_CAP_SOFT_SELECT | SANE_CAP_SOFT_DETECT;
    kOptions[1].constraint_type = SANE_CONSTRAINT_RANGE;
    /* The descriptor keeps this pointer, so the range must outlive it; the static kResolutions
       does. */
    kOptions[1].constraint.range = &kResolutions;
    return SANE_STATUS_GOOD;
}

void sane_jammed_exit(void) {}

SANE_Status sane_jammed_get_devices(const SANE_Device*** list, SANE_Bool local)
{
    (void)local;
    *list = kDevices;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_jammed_open(SANE_String_Const name, SANE_Handle* handle)
{
    /* An empty name asks for the default device. Both the bare name and the one with the backend's
       prefix are taken; any other is refused. */
    if (name[0] && strcmp(name, "0") != 0 && strcmp(name, "jammed:0") != 0)
        return SANE_STATUS_INVAL;
    *handle = &g_handle;
    return SANE_STATUS_GOOD;
}

void sane_jammed_close(SANE_Handle handle) { (void)handle; }

const SANE_Option_Descriptor* sane_jammed_get_option_descriptor(SANE_Handle handle, SANE_Int option)
{
    (void)handle;
    /* NULL past the last option lets a frontend find the end by counting up. The bound 2 must
       match the size of kOptions and the count that option 0 reports. */
    return option >= 0 && option < 2 ? &kOptions[option] : NULL;
}

SANE_Status sane_jammed_control_option(SANE_Handle handle, SANE_Int option, SANE_Action action, void* value, SANE_Int* info)
{
    (void)handle;
    if (info)
        *info = 0;
    /* The count includes option 0 itself: 2 stands for the count and the resolution. */
    if (option == 0 && action == SANE_ACTION_GET_VALUE) {
        *(SANE_Word*)value = 2;
        return SANE_STATUS_GOOD;
    }
    if (option != 1)
        return SANE_STATUS_INVAL;
    if (action == SANE_ACTION_GET_VALUE) {
        *(SANE_Word*)value = g_resolution;
        return SANE_STATUS_GOOD;
    }
    /* Setting the value automatically ends here too, as the descriptor offers no such capability. */
    if (action != SANE_ACTION_SET_VALUE)
        return SANE_STATUS_INVAL;
    const SANE_Word wanted = *(SANE_Word*)value;
    /* Both ends are allowed: 10 and 600 pass, 9 and 601 are refused and leave the old resolution
       in place. */
    if (wanted < kResolutions.min || wanted > kResolutions.max)
        return SANE_STATUS_INVAL;
    g_resolution = wanted;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_jammed_get_parameters(SANE_Handle handle, SANE_Parameters* parameters)
{
    (void)handle;
    parameters->format = SANE_FRAME_RGB;
    parameters->last_frame = SANE_TRUE;
    parameters->pixels_per_line = 10;
    /* 10 pixels of three 8-bit samples make 30 bytes, so the whole frame would be 300. The
       resolution does not change these figures. */
    parameters->bytes_per_line = 30;
    parameters->lines = 10;
    parameters->depth = 8;
    return SANE_STATUS_GOOD;
}

SANE_Status sane_jammed_start(SANE_Handle handle)
{
    (void)handle;
    /* Starting succeeds, so the failure reaches the caller from the first read. */
    return SANE_STATUS_GOOD;
}

SANE_Status sane_jammed_read(SANE_Handle handle, SANE_Byte* data, SANE_Int size, SANE_Int* length)
{
    (void)handle;
    (void)data;
    (void)size;
    *length = 0;
    /* The length is set to 0 first, so a caller that looks at it finds no data to use. */
    return SANE_STATUS_JAMMED;
}

void sane_jammed_cancel(SANE_Handle handle) { (void)handle; }

SANE_Status sane_jammed_set_io_mode(SANE_Handle handle, SANE_Bool nonBlocking)
{
    (void)handle;
    /* Blocking mode is the only one offered. */
    return nonBlocking ? SANE_STATUS_UNSUPPORTED : SANE_STATUS_GOOD;
}

SANE_Status sane_jammed_get_select_fd(SANE_Handle handle, SANE_Int* fd)
{
    (void)handle;
    (void)fd;
    return SANE_STATUS_UNSUPPORTED;
}
