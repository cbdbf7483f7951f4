void main()
{
#ifdef VERTEX
    PlaceVertex();
#endif
}
