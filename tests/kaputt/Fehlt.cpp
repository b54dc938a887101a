// A library the platform plugin "kaputt" needs and is never found beside it.
int TorlinenFehlt()
{
    return 1;
}
