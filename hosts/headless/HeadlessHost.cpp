// The headless host is being written; this file keeps the target buildable meanwhile.
namespace headless {
int unused = 0;
}
